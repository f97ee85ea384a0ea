# Shared by ./play and ./check, which source it from the root of the repository.

step() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }

# Runs a command as root: through sudo where there is one, else with root's password through su.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "There is no sudo here, so su asks for root's password." >&2
    su root -c "$(printf '%q ' "$@")"
  fi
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
  # One command, so that su asks for the password once.
  local install='apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "$@"'
  if ! as_root sh -c "$install" sh "${missing[@]}"; then
    echo "Could not install them. As root, run: apt-get install ${missing[*]}" >&2
    return 1
  fi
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
