#!/usr/bin/env bash
# Draws the graph model's sample sheets through the QPainter back end into PNG files:
# scripts/render-graphs.sh [BUILD_DIR]; the pictures land in BUILD_DIR/renders/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build"}
cmake --build "$build" -j4 --target graph_render >/dev/null
QT_QPA_PLATFORM=offscreen "$build/grapher/graph/graph_render" "$build/renders"
