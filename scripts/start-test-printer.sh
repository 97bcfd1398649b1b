#!/usr/bin/env bash
# Makes the test printer available: starts the CUPS scheduler when it is not
# running and adds the PDF queue "PavoPDF" (cups-pdf) when it is missing.
# Only as root (CI, build machines): elsewhere it says so and the printer
# tests skip. It never changes the system's default printer.
set -uo pipefail

# lpstat -r exits 0 either way; only its words tell.
scheduler_running() { [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; }

if [ "$(id -u)" -ne 0 ]; then
  echo "start-test-printer: not root, the printer tests will skip unless a queue PavoPDF exists"
  exit 0
fi
# A scheduler that is still shutting down makes a new one give up: try a
# few times within about ten seconds.
for attempt in 1 2 3 4 5; do
  scheduler_running && break
  pgrep -x cupsd >/dev/null || /usr/sbin/cupsd || true
  for _ in $(seq 1 20); do
    scheduler_running && break
    sleep 0.1
  done
done
if ! scheduler_running; then
  echo "start-test-printer: the CUPS scheduler did not start; the printer tests will skip"
  exit 0
fi
if ! lpstat -p PavoPDF >/dev/null 2>&1; then
  lpadmin -p PavoPDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null ||
    echo "start-test-printer: could not add the PavoPDF queue"
fi
exit 0
