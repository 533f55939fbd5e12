# shellcheck shell=sh
# A test that lacks a tool it needs is skipped, with the reason, rather than failed; sourced by
# the packaging tests. CTest reads status 77 as skipped.

skip() { # reason
    echo "SKIP: $1" >&2
    exit 77
}

require() { # command package
    command -v "$1" >/dev/null 2>&1 || skip "$1 is missing (Debian package $2)"
}

# The packages the first build left, or a skip when it left none.
built_packages() { # directory
    set -- "$1"/rossiya_*.changes
    [ -f "$1" ] || skip "no package was built, see the test package_build"
    echo "$1"
}
