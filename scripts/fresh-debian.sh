# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Fresh minimal Debian systems to run the project in, as a newcomer's machine would be: sourced by
# scripts/debian13-check and scripts/fresh-machine-check, which run as root.
# A release's pristine system is made once by debootstrap into $cache/base (checked and remade
# when incomplete, a week old, or made from another mirror) and never changed: each run works in
# copies of it. Downloaded packages stay in $cache/archives, which apt checks against the
# archive's signed lists before it uses them; builds inside compile through ccache with its cache
# in $cache/ccache. The archive is the one the host's own apt uses, so a machine behind its own
# mirror or proxy works as well; debootstrap's default where the host names none.
#   fresh_debian_open RELEASE CACHE   makes or checks the pristine system; sets $base
#   fresh_copy NAME                   a mounted copy of it in $cache/NAME, its path in $root
#                                     (what a killed run left there is stopped and unmounted first)
#   inside ROOT                       runs standard input in ROOT as root, with a clean environment
#   fresh_debian_close                undoes the mounts of every copy (also on exit)
#   remove_root ROOT                  removes a copy with nothing mounted in it

# The Debian archive of the host's own release in its apt sources (a local mirror or
# a caching proxy's address), empty when it names none.
host_mirror() {
  local codename
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || return 0
  apt-get indextargets --format '$(RELEASE) $(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
    awk -v release="$codename" '$1 == release { print $2; exit }'
}

fresh_debian_open() {  # RELEASE CACHE
  local release=$1 suite mirror made
  cache=$2
  case "$release" in
    12) suite=bookworm ;;
    13) suite=trixie ;;
    *) echo "no Debian $release here: 12 or 13" >&2; return 1 ;;
  esac
  command -v debootstrap >/dev/null || scripts/install-deps system
  mirror=$(host_mirror)
  base=$cache/base
  archives=$cache/archives
  compiled=$cache/ccache
  made="debootstrap --variant=minbase $suite ${mirror:-(its default)}"
  mkdir -p "$cache" "$archives/partial" "$compiled"
  # One run at a time works in the cache.
  exec 9>"$cache/lock"
  flock -n 9 || { echo "waiting for another run in $cache"; flock 9; }
  mounts=()
  roots=()
  trap fresh_debian_close EXIT
  trap 'exit 130' INT TERM

  if ! base_usable "$release" "$made"; then
    echo "making a minimal Debian $release system in $base from ${mirror:-the default mirror}"
    remove_root "$base"
    # debootstrap fetches through the proxy the host's apt uses, if any.
    eval "$(apt-config shell http_proxy Acquire::http::Proxy)"
    [ -z "${http_proxy:-}" ] || export http_proxy
    debootstrap --variant=minbase --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
      "$suite" "$base" ${mirror:+"$mirror"} >"$cache/debootstrap.log" 2>&1 ||
      { tail -20 "$cache/debootstrap.log" >&2; return 1; }
    echo "$made" >"$base/.lumivorne-made"
  fi
  # apt downloads as its own user, which must be able to write there.
  chown "$(chroot "$base" id -u _apt)" "$archives/partial"
}

base_usable() {  # RELEASE MADE
  [ -f "$base/.lumivorne-made" ] && [ "$(cat "$base/.lumivorne-made")" = "$2" ] &&
    [ -n "$(find "$base/.lumivorne-made" -mtime -7)" ] &&
    [ "$(. "$base/etc/os-release" && echo "$VERSION_ID")" = "$1" ] &&
    [ -z "$(chroot "$base" dpkg --audit 2>&1)" ]
}

mount_in() {  # ROOT: what a build and the tests need of the running system
  local root=$1
  mount -t proc proc "$root/proc"; mounts+=("$root/proc")
  mount --bind /sys "$root/sys"; mounts+=("$root/sys")
  mount --bind /dev "$root/dev"; mounts+=("$root/dev")
  mount --bind /dev/pts "$root/dev/pts"; mounts+=("$root/dev/pts")
  mount -t tmpfs tmpfs "$root/dev/shm"; mounts+=("$root/dev/shm")
  mount -t tmpfs tmpfs "$root/tmp"; mounts+=("$root/tmp")
  mount --bind "$archives" "$root/var/cache/apt/archives"; mounts+=("$root/var/cache/apt/archives")
  mkdir -p "$root/var/cache/lumivorne-ccache"
  mount --bind "$compiled" "$root/var/cache/lumivorne-ccache"; mounts+=("$root/var/cache/lumivorne-ccache")
}

# The processes still running inside ROOT (a server a failed step left behind), by their ids.
stop_inside() {
  local root=$1 proc
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -9 "${proc#/proc/}" 2>/dev/null
  done
  return 0
}

# A copy is removed only with nothing mounted in it, so the host's /dev is never touched.
remove_root() {
  local root=$1
  [ -e "$root" ] || return 0
  if findmnt -rn -o TARGET | grep -q "^$root/"; then
    echo "$root still has mounts; left in place" >&2
    return 1
  fi
  rm -rf --one-file-system "$root"
}

fresh_debian_close() {
  local i root
  for root in "${roots[@]}"; do stop_inside "$root"; done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" || echo "could not unmount ${mounts[i]}" >&2
  done
  mounts=()
}

# Runs a bash script (standard input) inside ROOT as root, with a clean environment; from a file,
# so that nothing it starts can read the rest of the script as its input.
inside() {
  local root=$1
  cat >"$root/root/step"
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash /root/step </dev/null
}

# A run that was killed (a session's end) left its copy mounted and its servers running there;
# the lock says no run uses that copy now.
clear_leftovers() {  # ROOT
  local root=$1 target
  stop_inside "$root"
  findmnt -rn -o TARGET | tac | while read -r target; do
    case "$target" in "$root"/*) umount "$target" 2>/dev/null || umount -l "$target" ;; esac
  done
}

fresh_copy() {  # NAME: a new copy of the pristine system, mounted, its path in $root
  root=$cache/$1
  clear_leftovers "$root"
  remove_root "$root"
  cp -a "$base" "$root"
  # The host's way out: its name servers and its apt's proxy, if it has one.
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  apt-config dump | grep -iE '^Acquire::[a-z]+::Proxy ' >"$root/etc/apt/apt.conf.d/01host-proxy" || true
  roots+=("$root")
  mount_in "$root"
}
