#!/bin/sh
# The device of the test print server's queue: stores each job's bytes in
# the folder named by its device URI (capture:/folder), as job-<id>. When
# the folder holds a file named no-paper, it reports the paper gone and
# stops the queue instead, keeping the job, as a printer out of paper does.
if [ $# -eq 0 ]; then
  echo 'direct capture "Unknown" "Test capture"'
  exit 0
fi
folder=${DEVICE_URI#capture:}
if [ -e "$folder/no-paper" ]; then
  echo "STATE: +media-empty-error" >&2
  exit 4
fi
cat ${6:+"$6"} > "$folder/.job-$1" && mv "$folder/.job-$1" "$folder/job-$1"
