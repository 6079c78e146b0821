#!/usr/bin/env python3
"""Serves the browser build on localhost: serve.py FOLDER [PORT] [--isolated] (PORT 0 picks a
free one).

Prints the address on its first line. WebAssembly must come as application/wasm for the browser
to compile it while it downloads; the cache is switched off so a rebuilt game is what loads.
--isolated makes the pages cross-origin isolated, which gives them a clock fine enough to time
one frame (5 us steps, not 100 us): the benchmark page is served so.
"""
import functools
import http.server
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        '.wasm': 'application/wasm',
        '.js': 'text/javascript',
        '.webmanifest': 'application/manifest+json',
    }

    isolated = False

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        if self.isolated:
            self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
            self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        super().end_headers()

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
