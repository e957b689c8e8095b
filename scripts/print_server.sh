# A private CUPS server for the tests, sourced by scripts/test.sh: print_server_start runs cupsd with
# its configuration, spool and logs in a new temporary folder, listening on a Unix socket there (no
# TCP port), with a PDF queue (cups-pdf) as its default destination, and exports
#   CUPS_SERVER            the socket, so that lp and lpstat talk to this server
#   POS_TEST_PDF_DIR       the folder where the queue writes its PDF files
#   POS_TEST_REQUIRE_CUPS  1: a test that finds no server fails instead of skipping
# print_server_stop ends cupsd and removes the folder.
#
# cups-pdf reads its settings from /etc/cups/cups-pdf.conf only (the path is built in). cupsd runs
# in a mount namespace of its own, where a private cups-pdf.conf is bind-mounted over that file, so
# the backend writes into the temporary folder while the system's file stays as it is.

print_server_dir=""
print_server_pid=""

print_server_start() {
  if [[ $(id -u) -ne 0 ]]; then
    echo "Not root: no test print server (the cups-pdf backend runs as root); the print queue test skips."
    return 0
  fi
  print_server_dir="$(mktemp -d "${TMPDIR:-/tmp}/kestrova-cups.XXXXXX")"
  local dir="$print_server_dir"
  chmod 0755 "$dir"  # CUPS filters run as lp and must reach the spool
  mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,cache,state,log,pdf}
  cat >"$dir/etc/cupsd.conf" <<CONF
Listen $dir/cups.sock
Browsing No
WebInterface No
LogLevel warn
MaxLogSize 0
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit Create-Job Print-Job Print-URI Validate-Job>
    Order deny,allow
  </Limit>
  <Limit Send-Document Send-URI Cancel-Job Cancel-My-Jobs Close-Job Hold-Job Release-Job Restart-Job Set-Job-Attributes CUPS-Get-Document CUPS-Move-Job CUPS-Authenticate-Job>
    Require user @OWNER @SYSTEM
    Order deny,allow
  </Limit>
  <Limit CUPS-Add-Modify-Printer CUPS-Delete-Printer CUPS-Add-Modify-Class CUPS-Delete-Class CUPS-Set-Default CUPS-Get-Devices Cancel-Jobs Purge-Jobs Pause-Printer Resume-Printer CUPS-Accept-Jobs CUPS-Reject-Jobs>
    AuthType Default
    Require user @SYSTEM
    Order deny,allow
  </Limit>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
ServerKeychain $dir/etc/ssl
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
SystemGroup root
CONF
  cat >"$dir/cups-pdf.conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/spool/cups-pdf
Log $dir/log
Grp lp
CONF
  unshare --mount --propagation private -- sh -c \
    'mount --bind "$1/cups-pdf.conf" /etc/cups/cups-pdf.conf && exec cupsd -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"' \
    sh "$dir" >"$dir/log/cupsd.out" 2>&1 &
  print_server_pid=$!
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -S $dir/cups.sock ]] && break
    kill -0 "$print_server_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ ! -S $dir/cups.sock ]]; then
    echo "The test print server did not start:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    return 1
  fi
  export CUPS_SERVER="$dir/cups.sock" POS_TEST_PDF_DIR="$dir/pdf" POS_TEST_REQUIRE_CUPS=1
  # The server's default destination, not one chosen in the caller's environment.
  unset LPDEST PRINTER
  # pdftocairo turns the filters' PDF into PostScript for cups-pdf with the fonts' Unicode names kept,
  # so pdftotext reads the text of the PDF it writes (Ghostscript's conversion loses them).
  lpadmin -p kestrova-pdf -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd \
    -o pdftops-renderer-default=pdftocairo 2> >(grep -v "drivers are deprecated" >&2)
  lpadmin -d kestrova-pdf
  echo "Test print server: $CUPS_SERVER, default destination kestrova-pdf, PDF files in $POS_TEST_PDF_DIR"
}

print_server_stop() {
  local status=$?
  if [[ -n $print_server_pid ]]; then
    kill -TERM "$print_server_pid" 2>/dev/null || true
    wait "$print_server_pid" 2>/dev/null || true
    print_server_pid=""
  fi
  if [[ -n $print_server_dir ]]; then
    if ((status != 0)) && [[ -s $print_server_dir/log/error_log ]]; then
      echo "The test print server's error log:" >&2
      tail -n 40 "$print_server_dir/log/error_log" >&2
    fi
    rm -rf "$print_server_dir"
    print_server_dir=""
  fi
  return "$status"
}
