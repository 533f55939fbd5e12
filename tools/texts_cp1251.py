#!/usr/bin/env python3
"""Convert UTF-8 text files to Windows-1251 with CR LF line breaks, and check them.

Usage:
  texts_cp1251.py convert SRC_DIR DST_DIR   convert every *.txt in SRC_DIR
  texts_cp1251.py check FILE...             verify encoding, line breaks, word count
"""
import os
import sys

MIN_WORDS, MAX_WORDS = 250, 950


def convert(src_dir, dst_dir):
    for name in sorted(os.listdir(src_dir)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(src_dir, name), encoding="utf-8") as f:
            text = f.read()
        text = text.replace("\r\n", "\n").strip("\n")
        lines = [ln.rstrip() for ln in text.split("\n")]
        data = ("\r\n".join(lines) + "\r\n").encode("cp1251")  # fails on characters outside cp1251
        with open(os.path.join(dst_dir, name), "wb") as f:
            f.write(data)
        print("wrote", name)


def check(paths):
    ok = True
    for p in paths:
        raw = open(p, "rb").read()
        problems = []
        if raw.startswith(b"\xef\xbb\xbf"):
            problems.append("BOM")
        if b"\x00" in raw:
            problems.append("NUL byte")
        try:
            raw.decode("utf-8")
            if any(b > 0x7F for b in raw):
                problems.append("valid UTF-8 (expected cp1251)")
        except UnicodeDecodeError:
            pass
        text = raw.decode("cp1251")
        if not raw.endswith(b"\r\n"):
            problems.append("last line without CR LF")
        body = raw[:-2] if raw.endswith(b"\r\n") else raw
        for ln in body.split(b"\r\n"):
            if b"\r" in ln or b"\n" in ln:
                problems.append("bare CR or LF")
                break
        words = len(text.split())
        if not MIN_WORDS <= words <= MAX_WORDS:
            problems.append("word count %d out of range" % words)
        status = "OK" if not problems else "FAIL: " + ", ".join(problems)
        print("%-12s %4d words  %s" % (os.path.basename(p), words, status))
        ok = ok and not problems
    return ok


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "convert":
        convert(sys.argv[2], sys.argv[3])
    elif len(sys.argv) >= 3 and sys.argv[1] == "check":
        sys.exit(0 if check(sys.argv[2:]) else 1)
    else:
        print(__doc__)
        sys.exit(2)
