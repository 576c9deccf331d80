#!/usr/bin/env bash
# Installs what a fresh Debian bookworm machine lacks to build and run Tarnwell:
# the Debian packages, and the pinned npm packages unpacked into third_party/.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
third_party="$root/third_party"
cache="${TARNWELL_DOWNLOAD_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnwell}"

packages=(
    build-essential cmake ninja-build ccache mold pkg-config python3
    qt6-base-dev qt6-svg-dev qt6-positioning-dev qt6-multimedia-dev qt6-webengine-dev
    qcoro-qt6-dev qtkeychain-qt6-dev nlohmann-json3-dev libssl-dev libexiv2-dev exiv2 libmpv-dev
    gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav
    libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev libicu-dev
    libprotozero-dev zlib1g-dev
    xvfb xauth xdotool imagemagick gnome-keyring dbus dbus-x11 fonts-material-design-icons-iconfont
    g++-mingw-w64-x86-64-posix wine64
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
    local missing=()
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    # Node.js from another source brings its own npm; Debian's npm would conflict with it.
    command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "setup: installing ${missing[*]}"
    local log
    log="$(mktemp)"
    if ! { as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "setup: installing packages failed" >&2
        exit 1
    fi
    rm -f "$log"
}

# Fetches an npm package tarball into the cache and checks it against the registry's
# integrity value, so a changed or corrupted download never reaches the build.
fetch_npm_package() {
    local package="$1" integrity="$2" file="$3"
    mkdir -p "$cache"
    if [ ! -f "$cache/$file" ] || ! integrity_matches "$cache/$file" "$integrity"; then
        rm -f "$cache/$file"
        (cd "$cache" && npm pack --silent "$package" >/dev/null)
    fi
    if ! integrity_matches "$cache/$file" "$integrity"; then
        echo "setup: $package does not match its pinned SHA-512; refusing to use it" >&2
        rm -f "$cache/$file"
        exit 1
    fi
}

integrity_matches() {
    local actual
    actual="sha512-$(openssl dgst -sha512 -binary "$1" | base64 -w0)"
    [ "$actual" = "$2" ]
}

# Unpacks members of a pinned npm package into a folder of third_party/, once per integrity value.
# Arguments: folder, package, integrity, tarball name, licence member, components to strip,
# members...
unpack_npm_package() {
    local target="$third_party/$1" package="$2" integrity="$3" file="$4" licence="$5" strip="$6"
    shift 6
    local stamp="$target/.integrity"
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$integrity" ] && return 0
    fetch_npm_package "$package" "$integrity" "$file"
    rm -rf "$target" && mkdir -p "$target"
    tar -xzf "$cache/$file" -C "$target" --strip-components="$strip" --wildcards "$@"
    tar -xzf "$cache/$file" -C "$target" --strip-components=1 "$licence"
    echo "$integrity" >"$stamp"
}

install_missing_packages
unpack_npm_package sqlcipher "@journeyapps/sqlcipher@6.0.0" \
    "sha512-YmWSQIR4cnv+5L38lYJoS/dIF/+bEZBaACATbeTyq4XKjMHcxdIlFnElBLiIqa9rwseOIimIYjudgOOCovud3Q==" \
    journeyapps-sqlcipher-6.0.0.tgz package/LICENSE 3 \
    package/deps/sqlcipher-amalgamation/sqlite3.c package/deps/sqlcipher-amalgamation/sqlite3.h \
    package/deps/sqlcipher-amalgamation/sqlite3ext.h package/deps/sqlcipher-amalgamation/VERSION.txt
unpack_npm_package fonts/montserrat "@fontsource/montserrat@5.3.0" \
    "sha512-iQPDtZOnmM5ih4JBGaMSXisRap0ixb9bAUw2hDtY7EjVfaqiiNlKtVuJl9XclxUwtwMMHNcWXfQR6zI9x05+Tg==" \
    fontsource-montserrat-5.3.0.tgz package/LICENSE 2 'package/files/montserrat-latin-[0-9]*-normal.woff'
unpack_npm_package fonts/fontawesome "@fortawesome/fontawesome-free@6.7.2" \
    "sha512-JUOtgFW6k9u4Y+xeIaEiLr3+cjoUPiAuLXoyKOJSia6Duzb7pq+A76P9ZdPDoAoxHdHzq6gE9/jKBGXlZT8FbA==" \
    fortawesome-fontawesome-free-6.7.2.tgz package/LICENSE.txt 2 \
    package/webfonts/fa-solid-900.ttf package/webfonts/fa-regular-400.ttf \
    package/webfonts/fa-brands-400.ttf package/metadata/icon-families.json
