# Measurements of the running program (APP_PID), read from /proc.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$APP_PID/stat"; }
rss_kib() { awk '/VmRSS/ {print $2}' "/proc/$APP_PID/status"; }
idle_cpu_percent() {  # over SECONDS of idle
  local before after hz
  hz=$(getconf CLK_TCK)
  before=$(cpu_ticks)
  sleep "$1"
  after=$(cpu_ticks)
  awk -v t=$((after - before)) -v hz="$hz" -v s="$1" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}
