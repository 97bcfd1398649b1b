#!/usr/bin/env bash
# Makes the test printer available: starts the CUPS scheduler when it is not
# running and adds the PDF queue "PavoPDF" (cups-pdf) when it is missing.
# Only as root (CI, build machines): elsewhere it says so and the printer
# tests skip. It never changes the system's default printer.
set -uo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "start-test-printer: not root, the printer tests will skip unless a queue PavoPDF exists"
  exit 0
fi
if ! lpstat -r >/dev/null 2>&1; then
  /usr/sbin/cupsd || { echo "start-test-printer: cupsd did not start"; exit 0; }
  for _ in $(seq 1 50); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
fi
if ! lpstat -p PavoPDF >/dev/null 2>&1; then
  lpadmin -p PavoPDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null ||
    echo "start-test-printer: could not add the PavoPDF queue"
fi
exit 0
