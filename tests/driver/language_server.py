#!/usr/bin/env python3
"""quillo --lsp over real pipes: a scripted client (initialize, open,
change, hover, completion, definition, symbols, signature help, shutdown,
exit) gets the answers an editor needs, positions in UTF-16 code units;
a hostile one (garbage headers, bad JSON, an unknown method, a request
before initialize, a 50 MB document, a closed pipe) gets the protocol's
errors or a clean exit, never a crash or a hang.

Usage: language_server.py QUILLO_BINARY
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile


def frame(message):
    body = json.dumps(message).encode()
    return b"Content-Length: %d\r\n\r\n" % len(body) + body


def messages(data):
    """The messages of a server's output, in order."""
    out = []
    while data:
        head, _, rest = data.partition(b"\r\n\r\n")
        length = int(head.split(b":")[1])
        out.append(json.loads(rest[:length]))
        data = rest[length:]
    return out


def converse(quillo, requests, raw=b""):
    # (Generous: the 50 MB document takes some 40 s under the sanitizers.)
    proc = subprocess.run([quillo, "--lsp"], input=raw + b"".join(map(frame, requests)),
                          capture_output=True, timeout=600)
    return proc.returncode, messages(proc.stdout), proc.stderr


URI = "file:///tmp/demo.ql"
# `é` and the emoji take one and two UTF-16 code units (the change below
# puts a finding after the emoji).
TEXT = 'def add(a, b) {\n    return a + b\n}\nlet s = "é😀"\nprint(totl)\nprint(add(1, 2))\n'


def request(id, method, params):
    return {"jsonrpc": "2.0", "id": id, "method": method, "params": params}


def at(id, method, line, character):
    return request(id, method, {"textDocument": {"uri": URI},
                                "position": {"line": line, "character": character}})


def scripted(quillo):
    status, out, _ = converse(quillo, [
        request(1, "initialize", {"capabilities": {}}),
        {"jsonrpc": "2.0", "method": "initialized", "params": {}},
        {"jsonrpc": "2.0", "method": "textDocument/didOpen",
         "params": {"textDocument": {"uri": URI, "languageId": "quillo", "version": 1,
                                     "text": TEXT}}},
        at(2, "textDocument/hover", 5, 7),          # add
        at(3, "textDocument/hover", 4, 1),          # print
        at(4, "textDocument/definition", 5, 7),
        request(5, "textDocument/documentSymbol", {"textDocument": {"uri": URI}}),
        at(6, "textDocument/signatureHelp", 5, 13),  # add(1, |2)
        at(7, "textDocument/completion", 5, 0),
        {"jsonrpc": "2.0", "method": "textDocument/didChange",
         "params": {"textDocument": {"uri": URI, "version": 2},
                    "contentChanges": [{"text": 'let x = "😀" + totl\n'}]}},
        request(8, "shutdown", None),
        {"jsonrpc": "2.0", "method": "exit"},
    ])
    assert status == 0, status
    by_id = {m["id"]: m for m in out if "id" in m}
    published = [m["params"] for m in out if m.get("method") == "textDocument/publishDiagnostics"]
    assert by_id[1]["result"]["capabilities"]["hoverProvider"] is True
    first = published[0]["diagnostics"]
    assert [d["range"]["start"] for d in first] == [{"line": 4, "character": 6}], first
    assert "`totl`" in first[0]["message"], first
    # After the change: `totl` stands after a character of two UTF-16 units.
    assert published[1]["diagnostics"][0]["range"]["start"] == {"line": 0, "character": 15}, published[1]
    assert "def add(a, b)" in by_id[2]["result"]["contents"]["value"], by_id[2]
    assert "print(a, b, ...)" in by_id[3]["result"]["contents"]["value"], by_id[3]
    assert by_id[4]["result"]["range"]["start"] == {"line": 0, "character": 4}, by_id[4]
    assert [(s["name"], s["kind"]) for s in by_id[5]["result"]] == [("add", 12), ("s", 13)], by_id[5]
    help = by_id[6]["result"]
    assert help["signatures"][0]["label"] == "add(a, b)" and help["activeParameter"] == 1, help
    labels = {item["label"] for item in by_id[7]["result"]}
    assert {"while", "push", "key_down", "add", "totl"} <= labels, sorted(labels)[:20]
    assert by_id[8]["result"] is None


def hostile(quillo):
    # Garbage before a message, a header block without a length, bad JSON,
    # a message that is no request, a request before initialize and an
    # unknown method: each is passed over or answered with an error.
    status, out, err = converse(quillo, [
        request(1, "textDocument/hover", {}),
        request(2, "initialize", {}),
        request(3, "no/such/method", {}),
        request(4, "textDocument/hover", {"textDocument": 5}),
        {"jsonrpc": "2.0", "method": "exit"},
    ], raw=b"garbage\r\nX-Nothing: 1\r\n\r\nContent-Length: 5\r\n\r\n{nope"
           + b"Content-Length: 2\r\n\r\n[]"
           + b'Content-Length: 24\r\n\r\n{"id": 9, "method": "\xff"}')
    codes = [m.get("error", {}).get("code") for m in out]
    assert codes == [-32700, -32600, -32700, -32002, None, -32601, -32602], (codes, out)
    assert status == 1 and err == b"", (status, err)  # exit without shutdown
    # A 50 MB document: its findings are published, and the server goes on.
    big = "let a = 1\n" * 5_000_000 + "print(zz)\n"
    status, out, _ = converse(quillo, [
        request(1, "initialize", {}),
        {"jsonrpc": "2.0", "method": "textDocument/didOpen",
         "params": {"textDocument": {"uri": URI, "text": big}}},
        request(2, "shutdown", None),
    ])
    diagnostics = [m for m in out if m.get("method") == "textDocument/publishDiagnostics"]
    assert diagnostics[0]["params"]["diagnostics"][0]["range"]["start"]["line"] == 5_000_000
    assert status == 0 and out[-1]["id"] == 2, status  # the input ended after shutdown
    # A client that goes away mid-message, and one that reads nothing.
    status, _, _ = converse(quillo, [request(1, "initialize", {})], raw=b"")
    proc = subprocess.Popen([quillo, "--lsp"], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    proc.stdout.close()
    try:
        proc.stdin.write(frame(request(1, "initialize", {})) + b"Content-Length: 100\r\n\r\n{")
        proc.stdin.close()
    except BrokenPipeError:
        pass
    assert proc.wait(timeout=60) == 1


def neovim(quillo):
    """Debian's Neovim with the project's Lua file shows the finding."""
    if shutil.which("nvim") is None:
        print("skip: no nvim")
        return
    lua = os.path.join(os.path.dirname(__file__), "..", "..", "editors", "nvim", "quillo.lua")
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, "misspelt.ql")
        with open(script, "w") as f:
            f.write("let total = 0\nprint(totl)\n")
        shown = subprocess.run(
            ["nvim", "--headless", "-u", "NONE", "-i", "NONE",
             "--cmd", f"let g:quillo_command = '{os.path.abspath(quillo)}'",
             "--cmd", f"luafile {lua}", "-c", f"edit {script}",
             "-c", "lua vim.wait(20000, function() return #vim.diagnostic.get(0) > 0 end)",
             "-c", "lua local d = vim.diagnostic.get(0)[1] io.stdout:write(vim.bo.filetype .. "
                   "' ' .. (d and (d.lnum .. ':' .. d.col .. ' ' .. d.message) or 'none'))",
             "-c", "qa!"], capture_output=True, timeout=120, stdin=subprocess.DEVNULL)
    want = b"quillo 1:6 `totl` is never given a value"
    assert shown.stdout.startswith(want), f"Neovim showed {shown.stdout!r}"


def main(quillo):
    scripted(quillo)
    hostile(quillo)
    neovim(quillo)
    print("language server: all checks passed")


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except AssertionError as e:
        print(f"FAIL: {e}")
        sys.exit(1)
