#include "engine/services/HttpUpload.h"
#include "support/engine/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace lk {
namespace {

using namespace std::literals;

HttpUpload::Result upload(const std::string& url, double timeoutSeconds) {
    HttpUpload request(url, "diner.bytes", "a\0\r\n\xFF"sv, timeoutSeconds);
    while (!request.poll())
        std::this_thread::sleep_for(1ms);
    return *request.poll();
}

/// A real HTTPS server with a certificate for 127.0.0.1, which is trusted.
class Upload : public testing::Test {
protected:
    void SetUp() override {
        setenv("FOLDER", _folder.path().c_str(), 1);
        setenv("SERVER", UPLOAD_SERVER, 1);
        setenv("SSL_CERT_FILE", (_folder.path() + "/certificate.pem").c_str(), 1);
        setenv("no_proxy", "*", 1);
        _server.reset(popen(R"(exec python3 "$SERVER" "$FOLDER")", "r"));
        ASSERT_EQ(std::fscanf(_server.get(), "%d", &_port), 1);
    }

    HttpUpload::Result post(const std::string& path, const std::string& host = "127.0.0.1",
                            double timeoutSeconds = 20) {
        return upload("https://" + host + ":" + std::to_string(_port) + path, timeoutSeconds);
    }

    static void expectFailure(const HttpUpload::Result& result, std::string_view reason) {
        EXPECT_FALSE(result.isSuccess);
        EXPECT_NE(result.text.find(reason), std::string::npos) << result.text;
    }

private:
    TemporaryFolder _folder;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _server{nullptr, &pclose};
    int _port = 0;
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
    EXPECT_EQ(result.text.size(), HttpUpload::kLongestReply);
}

TEST_F(Upload, GivesUpOnASilentServer) {
    expectFailure(post("/silent", "127.0.0.1", 0.5), "timed out");
}

TEST_F(Upload, RefusesAnUnknownCertificateAndPlainHttp) {
    unsetenv("SSL_CERT_FILE");
    expectFailure(post("/200"), "certificate");
    expectFailure(upload("http://127.0.0.1/", 20), "not supported");
}

TEST_F(Upload, RefusesAnotherHostsCertificate) {
    expectFailure(post("/200", "localhost"), "host name");
}

} // namespace
} // namespace lk
