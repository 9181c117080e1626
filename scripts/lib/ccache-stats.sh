# Compiler-cache counters for the build scripts: ccache_counts prints "hits misses", ccache_report
# prints the hit rate of the compiles since an earlier ccache_counts.
ccache_counts() {
  if ! command -v ccache >/dev/null 2>&1; then
    echo "0 0"
    return
  fi
  ccache --print-stats 2>/dev/null | awk -F'\t' '
    $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
    $1 == "cache_miss" { misses += $2 }
    END { printf "%d %d\n", hits, misses }'
}

ccache_report() {
  local before_hits=$1 before_misses=$2 hits misses
  read -r hits misses < <(ccache_counts)
  hits=$((hits - before_hits))
  misses=$((misses - before_misses))
  if [ $((hits + misses)) -eq 0 ]; then
    echo "ccache: no compiles this run"
  else
    echo "ccache: ${hits} hits, ${misses} misses ($((100 * hits / (hits + misses)))% hit rate)"
  fi
}
