/*
 * Sends one form through curl's multi interface, which never waits. The constructor builds the
 * form, sets up the request and hands it to the multi handle. Each poll() then lets curl do what
 * it can at once, and when the transfer has ended, judge() turns curl's code and the HTTP status
 * into a result. That result is kept in _result, after which curl is no longer driven and later
 * polls return the same answer.
 */
#include "engine/services/HttpUpload.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace lk {

struct HttpUpload::Transfer {
    // The request leaves the multi handle before it is freed, and the form goes after the request
    // that reads from it.
    ~Transfer() {
        curl_multi_remove_handle(multi, request);
        curl_easy_cleanup(request);
        curl_mime_free(form);
        curl_multi_cleanup(multi);
    }

    /// Taking less than is offered ends the transfer.
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* transfer) {
        std::string& reply = static_cast<Transfer*>(transfer)->reply;
        // With 4000 bytes held and 200 offered, 96 are taken, and curl ends the transfer with
        // CURLE_WRITE_ERROR.
        const std::size_t taken = std::min(count, kLongestReply - reply.size());
        reply.append(data, taken);
        return taken;
    }

    Result judge(CURLcode code) const {
        // A full reply tells our own cut from other write errors; the status then decides as
        // usual.
        const bool wasCutByUs = code == CURLE_WRITE_ERROR && reply.size() == kLongestReply;
        if (code != CURLE_OK && !wasCutByUs)
            return {false, error.front() ? error.data() : curl_easy_strerror(code)};
        long status = 0;
        curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
        // Integer division: 204 gives 2 and passes, 301 gives 3 and fails, since redirects are not
        // followed.
        if (status / 100 != 2)
            return {false, "HTTP " + std::to_string(status)};
        return {true, reply};
    }

    CURL* request = curl_easy_init();
    curl_mime* form = curl_mime_init(request);
    CURLM* multi = curl_multi_init();
    std::array<char, CURL_ERROR_SIZE> error{};
    std::string reply;
};

HttpUpload::HttpUpload(const std::string& url, const std::string& fileName, std::string_view bytes,
                       double timeoutSeconds)
    : _transfer(std::make_unique<Transfer>()) {
    curl_mimepart* file = curl_mime_addpart(_transfer->form);
    curl_mime_name(file, "file");
    curl_mime_filename(file, fileName.c_str());
    curl_mime_type(file, "application/octet-stream");
    // curl copies the bytes here, so the caller's view need not outlive the constructor.
    curl_mime_data(file, bytes.data(), bytes.size());

    CURL* request = _transfer->request;
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(request, CURLOPT_MIMEPOST, _transfer->form);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L); // never wait for a name look-up that hangs
    // curl keeps this pointer and the one to the Transfer, which therefore lives on the heap at a
    // fixed address.
    curl_easy_setopt(request, CURLOPT_ERRORBUFFER, _transfer->error.data());
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, _transfer.get());
    if (const char* certificates = std::getenv("SSL_CERT_FILE"); certificates && *certificates)
        curl_easy_setopt(request, CURLOPT_CAINFO, certificates);
    // A failure here is not thrown; the first poll() reports it.
    if (const CURLMcode code = curl_multi_add_handle(_transfer->multi, request))
        _result = Result{false, curl_multi_strerror(code)};
}

HttpUpload::~HttpUpload() = default;

std::optional<HttpUpload::Result> HttpUpload::poll() {
    if (_result)
        return _result;
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(_transfer->multi, &count))
        _result = Result{false, curl_multi_strerror(code)};
    else if (const CURLMsg* message = curl_multi_info_read(_transfer->multi, &count))
        _result = _transfer->judge(message->data.result);
    return _result;
}

} // namespace lk
