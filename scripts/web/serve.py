#!/usr/bin/env python3
"""Serves the built site, gzip-compressed for browsers that accept it.

Each file is compressed once, when first asked for, and kept in memory with its modification
time; a file rebuilt since is compressed again. Pictures that are already compressed (PNG) go
as they are.
"""
import argparse
import functools
import gzip
import http.server
import os
import sys

# Types whose bytes gzip makes smaller; PNG pictures are compressed already.
COMPRESSIBLE = {".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".css", ".txt"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}
    compressed = {}  # path -> (mtime, gzip bytes)

    def accepts_gzip(self):
        for part in self.headers.get("Accept-Encoding", "").split(","):
            name, _, params = part.strip().partition(";")
            if name.strip().lower() in ("gzip", "*") and params.replace(" ", "") != "q=0":
                return True
        return False

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if (os.path.splitext(path)[1] not in COMPRESSIBLE or not os.path.isfile(path)
                or not self.accepts_gzip() or "Range" in self.headers):
            return super().send_head()
        mtime = os.path.getmtime(path)
        kept = Handler.compressed.get(path)
        if not kept or kept[0] != mtime:
            with open(path, "rb") as f:
                kept = (mtime, gzip.compress(f.read(), compresslevel=9, mtime=0))
            Handler.compressed[path] = kept
        body = kept[1]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(int(mtime)))
        self.end_headers()
        return _Body(body)


class _Body:
    """The compressed bytes, read as a file is."""

    def __init__(self, data):
        self.data, self.length, self.at = data, len(data), 0

    def read(self, size=-1):
        end = self.length if size < 0 else min(self.length, self.at + size)
        chunk, self.at = self.data[self.at:end], end
        return chunk

    def close(self):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bind", default="127.0.0.1")
    parser.add_argument("--directory", required=True)
    parser.add_argument("port", type=int, help="0 lets the system pick one")
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.directory)
    with http.server.ThreadingHTTPServer((args.bind, args.port), handler) as server:
        host, port = server.server_address[:2]
        print(f"serving the game at http://{host}:{port}/ (Ctrl-C stops)", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            sys.exit(0)


if __name__ == "__main__":
    main()
