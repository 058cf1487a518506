#pragma once

#include "support/engine/TemporaryFolder.h"

#include <cstdio>
#include <memory>
#include <string>

namespace lk {

/// A real HTTPS server for one request, with a certificate for 127.0.0.1 that this process trusts.
class UploadServer {
public:
    explicit UploadServer(int status = 200);

    [[nodiscard]] std::string port() const { return std::to_string(_port); }
    [[nodiscard]] std::string requestedPath() const;
    /// Where it has put the file that it was sent.
    [[nodiscard]] std::string receivedFile() const { return _folder.path() + "/received"; }

private:
    TemporaryFolder _folder;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _process{nullptr, &pclose};
    int _port = 0;
};

} // namespace lk
