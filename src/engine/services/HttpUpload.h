#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lk {

/// One file on its way to a server as a multipart form, over HTTPS only. The server's certificate is
/// verified against the system's, or against those in $SSL_CERT_FILE. It moves on only when polled,
/// never blocks, and is abandoned when destroyed.
class HttpUpload {
public:
    struct Result {
        bool isSuccess = false;
        /// The reply, cut at kLongestReply bytes; after a failure, what went wrong.
        std::string text;
    };

    static constexpr std::size_t kLongestReply = 4096;

    HttpUpload(const std::string& url, const std::string& fileName, std::string_view bytes, double timeoutSeconds = 30);
    ~HttpUpload();

    /// Call once a frame. Empty until the request has ended, one way or the other.
    std::optional<Result> poll();

private:
    struct Transfer;

    std::unique_ptr<Transfer> _transfer;
    std::optional<Result> _result;
};

} // namespace lk
