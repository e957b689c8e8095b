# A throw-away PostgreSQL server for the tests, sourced by scripts/test.sh: pg_server_start makes a
# new cluster in a temporary folder, owned by and run as the postgres user (the scripts run as
# root), listening on a Unix socket in that folder only (no TCP port), and exports
#   POS_TEST_SERVER  a connection string for its superuser, which the tests use to make a schema each
# pg_server_stop stops the server and removes the folder.

pg_server_dir=""

pg_server_bin() {
  local bin
  bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  [[ -n "$bin" ]] || { echo "PostgreSQL server binaries are missing (package postgresql)." >&2; return 1; }
  echo "$bin"
}

pg_server_start() {
  local bin
  bin="$(pg_server_bin)" || return 1
  pg_server_dir="$(mktemp -d "${TMPDIR:-/tmp}/kestrova-pg.XXXXXX")"
  local run=()
  if [[ $(id -u) -eq 0 ]]; then
    chown postgres: "$pg_server_dir"
    run=(runuser -u postgres --)
  fi
  "${run[@]}" "$bin/initdb" -D "$pg_server_dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 \
    >"$pg_server_dir/initdb.log" 2>&1 || { cat "$pg_server_dir/initdb.log" >&2; return 1; }
  # No durability is needed for data that is dropped at the end.
  "${run[@]}" "$bin/pg_ctl" -D "$pg_server_dir/data" -l "$pg_server_dir/server.log" -w -s \
    -o "-c listen_addresses='' -k $pg_server_dir -c fsync=off -c synchronous_commit=off -c max_connections=200" \
    start || { cat "$pg_server_dir/server.log" >&2; return 1; }
  export POS_TEST_SERVER="host=$pg_server_dir user=postgres dbname=postgres"
  echo "Test database server: PostgreSQL $("$bin/postgres" --version | awk '{print $3}') on $pg_server_dir"
}

pg_server_stop() {
  [[ -n "$pg_server_dir" ]] || return 0
  local bin run=()
  bin="$(pg_server_bin)" || return 0
  [[ $(id -u) -eq 0 ]] && run=(runuser -u postgres --)
  "${run[@]}" "$bin/pg_ctl" -D "$pg_server_dir/data" -m immediate -w -s stop >/dev/null 2>&1 || true
  rm -rf "$pg_server_dir"
  pg_server_dir=""
  unset POS_TEST_SERVER
}
