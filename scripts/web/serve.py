#!/usr/bin/env python3
"""Serves the browser build on localhost: serve.py FOLDER [PORT] [--isolated] (PORT 0 picks a
free one).

Prints the address on its first line. WebAssembly must come as application/wasm for the browser
to compile it while it downloads; the cache is switched off so a rebuilt game is what loads.
A file with a compressed copy beside it (FILE.br, FILE.gz, written by the build) is sent as that
copy to a browser that accepts its encoding, with the original's type: the program is a third
of its size on the wire. --isolated makes the pages cross-origin isolated, which gives them a
clock fine enough to time one frame (5 us steps, not 100 us): the benchmark page is served so.
"""
import email.utils
import functools
import http.server
import os
import sys
import urllib.parse

# Best first: what a copy's suffix says, and the Content-Encoding it is sent with.
ENCODINGS = (('.br', 'br'), ('.gz', 'gzip'))


def accepted(header):
    """The encodings an Accept-Encoding header takes (q=0 refuses one)."""
    names = set()
    for part in (header or '').split(','):
        name, _, params = part.strip().partition(';')
        q = params.strip()
        if q.startswith('q='):
            try:
                if float(q[2:]) == 0:
                    continue
            except ValueError:
                continue
        if name:
            names.add(name.strip().lower())
    return names


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.js': 'text/javascript',
        '.webmanifest': 'application/manifest+json',
    }

    isolated = False
    vary = False  # this answer depends on the request's encodings

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        if self.vary:
            self.send_header('Vary', 'Accept-Encoding')
        if self.isolated:
            self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
            self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        super().end_headers()

    def send_head(self):
        self.vary = False
        path = self.translate_path(self.path)
        if os.path.isdir(path) and urllib.parse.urlsplit(self.path).path.endswith('/'):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            return super().send_head()
        # A copy older than its file is left out: it would send what the file said before.
        modified = os.stat(path).st_mtime
        copies = [(path + suffix, name) for suffix, name in ENCODINGS
                  if os.path.isfile(path + suffix) and os.stat(path + suffix).st_mtime >= modified]
        if not copies:
            return super().send_head()
        # Caches must keep the copies apart: the answer depends on the request's encodings.
        self.vary = True
        take = accepted(self.headers.get('Accept-Encoding'))
        chosen = next(((copy, name) for copy, name in copies if name in take), None)
        if chosen is None:
            return super().send_head()
        copy, encoding = chosen
        since = self.headers.get('If-Modified-Since')
        if since and not self.headers.get('If-None-Match'):
            try:
                if int(modified) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(http.HTTPStatus.NOT_MODIFIED)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError, IndexError):
                pass
        f = open(copy, 'rb')
        try:
            self.send_response(http.HTTPStatus.OK)
            self.send_header('Content-Type', self.guess_type(path))
            self.send_header('Content-Encoding', encoding)
            self.send_header('Content-Length', str(os.fstat(f.fileno()).st_size))
            self.send_header('Last-Modified', self.date_time_string(modified))
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise

    def log_message(self, *args):
        pass


def main():
    args = [a for a in sys.argv[1:] if a != '--isolated']
    if len(args) not in (1, 2):
        sys.exit('usage: serve.py FOLDER [PORT] [--isolated]')
    port = int(args[1]) if len(args) == 2 else 8080
    Handler.isolated = '--isolated' in sys.argv[1:]
    handler = functools.partial(Handler, directory=args[0])
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        print(f'http://localhost:{server.server_address[1]}/', flush=True)
        server.serve_forever()


if __name__ == '__main__':
    main()
