#!/usr/bin/env python3
"""No file of the tree repeats a run of the bundled content (data/) under another licence.

A fuzz corpus or a test fixture cut from a bundled text or picture stays under the content's
licence, CC BY-SA 4.0; reuse cannot tell, since it reads each file's licence from its name. A run
counts when it is long and varied enough to be the content's own, not a padding or a header that
any bitmap or text could hold. Each file's licences are those `reuse spdx` reports.

Usage: tst_bundled_copies.py SOURCE_DIRECTORY
"""
import shutil
import subprocess
import sys
from pathlib import Path

CONTENT_LICENCE = "CC-BY-SA-4.0"
RUN = 48  # bytes
VARIED = 16  # distinct byte values a run holds at least


def licences(root):
    files = {}
    name = None
    spdx = subprocess.run(["reuse", "--root", str(root), "spdx"], check=True,
                          capture_output=True, text=True).stdout
    for line in spdx.splitlines():
        if line.startswith("FileName: "):
            name = line.removeprefix("FileName: ./")
            files[name] = set()
        elif line.startswith("LicenseInfoInFile: ") and name is not None:
            files[name].add(line.removeprefix("LicenseInfoInFile: "))
    return files


def runs(data):
    for start in range(len(data) - RUN + 1):
        run = data[start:start + RUN]
        if len(set(run)) >= VARIED:
            yield run


def main(root):
    if shutil.which("reuse") is None:
        print("SKIP: reuse is missing (Debian package reuse)", file=sys.stderr)
        return 77  # CTest's skip
    root = Path(root)
    files = licences(root)
    content = {}
    for name in sorted(files):
        if name.startswith("data/"):
            for run in runs((root / name).read_bytes()):
                content.setdefault(run, name)
    copies = 0
    for name in sorted(files):
        if name.startswith("data/") or CONTENT_LICENCE in files[name]:
            continue
        data = (root / name).read_bytes()
        source = next((content[run] for run in runs(data) if run in content), None)
        if source:
            copies += 1
            print(f"FAIL: {name} repeats {source} but is under {' '.join(sorted(files[name]))}",
                  file=sys.stderr)
    if copies == 0:
        print("PASS: no file outside data/ repeats its content under another licence")
    return 1 if copies else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
