# Shared by ./play and ./check, which source it from the root of the repository.

step() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local installed missing=() package command
  installed=$'\n'$(dpkg-query -W -f='${db:Status-Status} ${Package}\n')$'\n'
  while read -r package command; do
    case $package in '' | '#'*) continue ;; esac
    [[ $installed == *$'\n'"installed $package"$'\n'* ]] && continue
    [ -n "$command" ] && command -v "$command" >/dev/null && continue
    missing+=("$package")
  done <packages.txt
  [ ${#missing[@]} -eq 0 ] && return

  step "Installing ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

install_picture_set() {
  cmp -s tools/bake/package-lock.json build/npm/installed && return
  step "Fetching the Noto pictures"
  mkdir -p build/npm
  cp tools/bake/package.json tools/bake/package-lock.json build/npm/
  npm ci --prefix build/npm --ignore-scripts --no-audit --no-fund
  cp tools/bake/package-lock.json build/npm/installed
}

# build PRESET FOLDER TARGET
build() {
  install_packages
  install_picture_set
  if [ ! -f "$2/build.ninja" ]; then
    step "Configuring"
    cmake --preset "$1"
  fi
  step "Building"
  cmake --build "$2" --target "$3"
}
