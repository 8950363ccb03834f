#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, and the
# i386 packages of the 32-bit build beside them; with --bench also what the
# benchmarks compare with.
# Idempotent: does nothing when every package is already installed.
set -euo pipefail

packages=(
    build-essential
    cmake
    ninja-build
    pkg-config
    clang-format-14
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    libssl-dev
    libwxgtk3.2-dev
    libgtk-3-dev
    xvfb
    xauth
    libsnmp-dev
    snmpd
    ghostscript
    cups-client
    # Faces a Windows system has, through metric-compatible stand-ins that
    # fontconfig's aliases map their names to (Arial, Times New Roman,
    # Courier New, Arial Narrow; Calibri; Cambria).
    fonts-liberation
    fonts-crosextra-carlito
    fonts-crosextra-caladea
    # The Japanese, Chinese and Korean scripts of the built-in texts.
    fonts-noto-cjk
)

# The 32-bit build. libsnmp-dev cannot be installed for two architectures at
# once, so its i386 headers are unpacked into their own folder instead.
x86_packages=(
    g++-multilib
    libgtest-dev:i386
    libgmock-dev:i386
    libssl-dev:i386
    libwxgtk3.2-dev:i386
    libgtk-3-dev:i386
    libsnmp40:i386
)
x86_net_snmp_dir=/opt/x86-net-snmp

# The print system's own PostScript filter (pstops), which the benchmark of
# the rendering plug-in's cost per page compares with.
bench_packages=(
    cups-core-drivers
)
[ "${1:-}" = "--bench" ] && packages+=("${bench_packages[@]}")

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

missing=()
for package in "${packages[@]}" "${x86_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    dpkg --print-foreign-architectures | grep -qx i386 || "${sudo_cmd[@]}" dpkg --add-architecture i386
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Unpacks libsnmp-dev:i386 and points its link names and pkg-config file at the
# installed i386 libraries.
install_x86_net_snmp_headers() {
    local version work
    version=$(dpkg-query -W -f='${Version}' libsnmp40:i386)
    [ "$(cat "$x86_net_snmp_dir/version" 2>/dev/null)" = "$version" ] && return 0
    work=$(mktemp -d)
    chmod 755 "$work"
    (cd "$work" && apt-get download -q "libsnmp-dev:i386=$version" >/dev/null 2>&1) ||
        { "${sudo_cmd[@]}" apt-get update -q && (cd "$work" && apt-get download -q "libsnmp-dev:i386=$version"); }
    "${sudo_cmd[@]}" rm -rf "$x86_net_snmp_dir"
    "${sudo_cmd[@]}" mkdir -p "$x86_net_snmp_dir"
    "${sudo_cmd[@]}" dpkg -x "$work"/libsnmp-dev_*_i386.deb "$x86_net_snmp_dir"
    rm -rf "$work"
    local libdir="$x86_net_snmp_dir/usr/lib/i386-linux-gnu"
    for link in "$libdir"/*.so; do
        "${sudo_cmd[@]}" ln -sfn "/usr/lib/i386-linux-gnu/$(readlink "$link")" "$link"
    done
    "${sudo_cmd[@]}" sed -i "s|^includedir=.*|includedir=$x86_net_snmp_dir/usr/include|; s|^libdir=.*|libdir=$libdir|" \
        "$libdir/pkgconfig/netsnmp.pc"
    echo "$version" | "${sudo_cmd[@]}" tee "$x86_net_snmp_dir/version" >/dev/null
}
install_x86_net_snmp_headers
