#!/bin/sh
# Every file of the source tree under a stated licence, by the REUSE rules (reuse.software): read
# from debian/copyright, which .reuse/dep5 links to, and the texts in LICENSES/.
# Usage: tst_licences.sh SOURCE_DIRECTORY
set -eu
. "$(dirname "$0")/requirements.sh"
require reuse reuse
reuse --root "$1" lint
