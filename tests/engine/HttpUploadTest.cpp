/*
 * Sends small uploads over HTTPS to a local test server and checks the success flag together with
 * the text, which holds the reply or the reason for the failure. The fixture owns the server, so
 * it lives as long as one test, and the helper blocks until the request has a result.
 */
#include "engine/services/HttpUpload.h"
#include "support/engine/UploadServer.h"

#include <gtest/gtest.h>

#include <thread>

namespace lk {
namespace {

using namespace std::literals;

HttpUpload::Result upload(const std::string& url, double timeoutSeconds) {
    // The sv suffix keeps the length, so the zero byte does not end the content. Five bytes leave
    // here, and the reply must spell them as 61 00 0d 0a ff.
    HttpUpload request(url, "diner.bytes", "a\0\r\n\xFF"sv, timeoutSeconds);
    while (!request.poll())
        std::this_thread::sleep_for(1ms);
    return *request.poll();
}

class Upload : public testing::Test {
protected:
    HttpUpload::Result post(const std::string& path, const std::string& host = "127.0.0.1",
                            double timeoutSeconds = 20) {
        return upload("https://" + host + ":" + _server.port() + path, timeoutSeconds);
    }

    static void expectFailure(const HttpUpload::Result& result, std::string_view reason) {
        EXPECT_FALSE(result.isSuccess);
        EXPECT_NE(result.text.find(reason), std::string::npos) << result.text;
    }

private:
    UploadServer _server;
};

TEST_F(Upload, SendsOneFileIntactAndGivesTheReply) {
    const auto result = post("/200");
    EXPECT_TRUE(result.isSuccess);
    EXPECT_EQ(result.text, "diner.bytes=61000d0aff;");
}

TEST_F(Upload, AnErrorStatusIsAFailure) {
    expectFailure(post("/500"), "500");
}

TEST_F(Upload, AnEndlessReplyIsCutShort) {
    const auto result = post("/endless");
    EXPECT_TRUE(result.isSuccess);
    // Reaching the limit still counts as success, with exactly that many bytes kept.
    EXPECT_EQ(result.text.size(), HttpUpload::kLongestReply);
}

TEST_F(Upload, GivesUpOnASilentServer) {
    expectFailure(post("/silent", "127.0.0.1", 0.5), "timed out");
}

TEST_F(Upload, RefusesAnUnknownCertificateAndPlainHttp) {
    // This changes the environment of the whole process, and it happens after the fixture's server
    // is constructed but before the request is made.
    unsetenv("SSL_CERT_FILE");
    expectFailure(post("/200"), "certificate");
    expectFailure(upload("http://127.0.0.1/", 20), "not supported");
}

TEST_F(Upload, RefusesAnotherHostsCertificate) {
    expectFailure(post("/200", "localhost"), "host name");
}

} // namespace
} // namespace lk
