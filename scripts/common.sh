# What the scripts of this folder share. Source it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Installs the missing packages of the named lists (default: what building and playing need).
install_packages() {
    command -v dpkg-query >/dev/null || fail "this needs Debian 12; elsewhere, install the equals of scripts/packages.txt"
    local package missing=() sudo=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt" "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "run as root: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed; check the network and run this again"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING ||
        fail "configuring failed; mend what is reported above, or delete build/$preset"
    cmake --build "$root/build/$preset" ${1:+--target "$@"} || fail "the build failed; mend the first error above"
}

# Runs a command on a display of its own, on which Mesa's CPU rasteriser draws.
with_display() (
    exec {number}< <(exec Xvfb -displayfd 1 -screen 0 2560x1440x24 -nolisten tcp 2>/dev/null </dev/null)
    trap "kill $! 2>/dev/null" EXIT
    read -r -u "$number" display || fail "Xvfb did not start; scripts/test installs it"
    DISPLAY=:$display LIBGL_ALWAYS_SOFTWARE=1 "$@"
)
