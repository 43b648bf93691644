#!/usr/bin/env python3
"""Serves the built site as a static host should, with Python's standard
library only: each compressible file gzip-compressed (level 9, once) for a
browser that accepts it, the wasm as application/wasm, and each response
marked to be revalidated by its digest (ETag, Cache-Control: no-cache), so
that a first visit transfers each file once, compressed, and a later one
gets "304 Not Modified" where it asks at all.

    serve_site.py [--bind ADDRESS] [--port PORT] [--wasm-type TYPE] [--log FILE] FOLDER

--wasm-type sends .wasm files as another type, as some servers do; --log
writes one line per response: method, path, status and the bytes sent,
headers included.
"""

import argparse
import gzip
import hashlib
import http.server
import io
import os
import sys
import threading

COMPRESSIBLE = {".html", ".css", ".js", ".wasm", ".json", ".webmanifest", ".svg", ".txt"}
TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".js": "text/javascript",
         ".svg": "image/svg+xml"}


class Counted(io.RawIOBase):
    """The connection's output, counting what is sent."""

    def __init__(self, raw):
        self.raw = raw
        self.sent = 0

    def writable(self):
        return True

    def write(self, data):
        self.raw.write(data)
        self.sent += len(data)
        return len(data)

    def flush(self):
        self.raw.flush()


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    # Browsers revalidate by ETag only over HTTP/1.1; every response says its length.
    protocol_version = "HTTP/1.1"
    # A static host sends a small file's headers and body without waiting:
    # with Nagle's algorithm the body waits for the client's delayed ACK of
    # the headers (about 40 ms on Linux), which no real host makes a page wait.
    disable_nagle_algorithm = True
    wasm_type = TYPES[".wasm"]
    log_file = None
    log_lock = threading.Lock()
    files = {}  # path -> (mtime, size, body, gzipped body, etag)
    files_lock = threading.Lock()

    def setup(self):
        super().setup()
        self.counted = Counted(self.wfile)
        self.wfile = self.counted

    def handle_one_request(self):
        before = self.counted.sent
        self.command = None
        super().handle_one_request()
        if self.command and self.log_file:
            with self.log_lock, open(self.log_file, "a", encoding="utf-8") as log:
                log.write(f"{self.command} {self.path} {getattr(self, 'status', 0)} {self.counted.sent - before}\n")

    def send_response(self, code, message=None):
        self.status = code
        super().send_response(code, message)

    def log_message(self, *_):
        pass  # --log says what was served

    def file(self, path):
        stat = os.stat(path)
        with self.files_lock:
            known = self.files.get(path)
            if known and known[:2] == (stat.st_mtime_ns, stat.st_size):
                return known[2:]
        with open(path, "rb") as f:
            body = f.read()
        packed = gzip.compress(body, 9, mtime=0) if os.path.splitext(path)[1] in COMPRESSIBLE else None
        etag = '"' + hashlib.sha256(body).hexdigest()[:20] + '"'
        with self.files_lock:
            self.files[path] = (stat.st_mtime_ns, stat.st_size, body, packed, etag)
        return body, packed, etag

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "File not found")
            return None
        body, packed, etag = self.file(path)
        extension = os.path.splitext(path)[1]
        headers = {"ETag": etag, "Cache-Control": "no-cache", "Vary": "Accept-Encoding"}
        if etag in [tag.strip() for tag in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            for name, value in headers.items():
                self.send_header(name, value)
            self.end_headers()
            return None
        accepts = "gzip" in self.headers.get("Accept-Encoding", "")
        if packed is not None and accepts and len(packed) < len(body):
            body = packed
            headers["Content-Encoding"] = "gzip"
        self.send_response(200)
        content_type = self.wasm_type if extension == ".wasm" else TYPES.get(extension) or self.guess_type(path)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers.items():
            self.send_header(name, value)
        self.end_headers()
        return io.BytesIO(body)


def main(argv=None, handler=SiteHandler):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder")
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--wasm-type", default=SiteHandler.wasm_type)
    parser.add_argument("--log")
    args = parser.parse_args(argv)
    folder = os.path.abspath(args.folder)

    class Handler(handler):
        wasm_type = args.wasm_type
        log_file = args.log

        def __init__(self, *a, **k):
            super().__init__(*a, directory=folder, **k)

    server = http.server.ThreadingHTTPServer((args.bind, args.port), Handler)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    sys.exit(main())
