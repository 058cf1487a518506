/*
 * Starts the Python server as a child process and learns its port from the first number it prints.
 */
#include "support/engine/UploadServer.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace lk {

UploadServer::UploadServer(int status) {
    setenv("FOLDER", _folder.path().c_str(), 1);
    setenv("SERVER", UPLOAD_SERVER, 1);
    setenv("SSL_CERT_FILE", (_folder.path() + "/certificate.pem").c_str(), 1);
    setenv("no_proxy", "*", 1);
    // The child inherits the variables set above, so they must come first. Quoting them keeps a
    // folder name with spaces whole.
    _process.reset(popen((R"(exec python3 "$SERVER" "$FOLDER" )" + std::to_string(status)).c_str(), "r"));
    if (!_process || std::fscanf(_process.get(), "%d", &_port) != 1)
        throw std::runtime_error("the upload server did not start");
}

std::string UploadServer::requestedPath() const {
    std::string path;
    std::ifstream(_folder.path() + "/path") >> path;
    return path;
}

} // namespace lk
