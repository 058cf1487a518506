"""An HTTPS server on loopback that takes one connection: upload_server.py FOLDER STATUS.

Leaves its certificate in FOLDER/certificate.pem, then prints its port. It answers with STATUS unless the
path says otherwise, and keeps the path in FOLDER/path and the file that it is sent in FOLDER/received.
"""

import email
import os
import ssl
import subprocess
import sys
from http.server import BaseHTTPRequestHandler, HTTPServer
from pathlib import Path


class Handler(BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"]))
        form = email.message_from_bytes(f"Content-Type: {self.headers['Content-Type']}\r\n\r\n".encode() + body)
        if self.path == "/silent":
            self.rfile.read()
            return
        Path("path").write_text(self.path)
        Path("received").write_bytes(b"".join(part.get_payload(decode=True) for part in form.get_payload()))
        self.send_response(int(self.path[1:]) if self.path[1:].isdigit() else int(sys.argv[2]))
        self.end_headers()
        for part in form.get_payload():
            self.wfile.write(f"{part.get_filename()}={part.get_payload(decode=True).hex()};".encode())
        while self.path == "/endless":
            self.wfile.write(b"x" * 1000)

    def log_message(self, *_):
        pass


os.chdir(sys.argv[1])
subprocess.run(
    "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=test "
    "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem".split(),
    check=True,
    capture_output=True,
)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain("certificate.pem", "key.pem")
server = HTTPServer(("127.0.0.1", 0), Handler)
server.socket = context.wrap_socket(server.socket, server_side=True)
server.handle_error = lambda *_: None  # clients hang up on purpose
server.timeout = 30
print(server.server_port, flush=True)
server.handle_request()
