# shellcheck shell=bash
# Shared by the scripts beside it (sourced, not run).

# Whether a command can be run as root: we are root, or sudo is there to ask.
can_be_root() {
    [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

# Runs a command as root: directly when we are root, otherwise through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "This needs root and sudo is not available: $*" >&2
        return 1
    fi
}
