# Sourced by the script tests: a scratch folder ($work) and the programs they
# start (their pids in $pids), both gone when the test ends.
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
