# shellcheck shell=bash
# What run.sh and test.sh share. Sourced with the project's root as the working directory.

install_missing_packages() {
  local missing
  missing=$(comm -23 \
    <(sed -e 's/#.*//' -e '/^\s*$/d' packages.txt | sort) \
    <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  [ -n "$missing" ] || return 0

  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "Installing:" $missing >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends $missing
}

# build FOLDER TARGET [CMAKE_OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja "$@"
  cmake --build "$folder" --target "$target"
}
