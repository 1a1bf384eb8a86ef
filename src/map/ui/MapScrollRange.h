#pragma once

// One scroll bar of the map view: hidden while the zoomed map fits, else
// running from 0 to the overflow with a page that divides it evenly.
struct MapScrollRange {
  bool visible = false;
  int maximum = 0;
  int page = 0;

  static MapScrollRange of(int canvas, int viewport) {
    const int overflow = canvas - viewport;
    if (overflow <= 0 || viewport <= 0) return {};
    const int k = overflow / viewport;
    return {true, overflow, overflow / (k + 1)};
  }
};
