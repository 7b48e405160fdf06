// `playtest bench`: how fast the game is where a player would feel it. It draws at 720x1280, off
// screen, and waits for each frame as a window would:
//
//   {"frame_ms_p50": 4.2, "frame_ms_p99": 9.6, "logic_ms_p99": 0.7, "draw_calls_max": 24,
//    "screens_shaded_p50": 3.3, "launch_ms": 310, "stage_start_ms_p99": 11.5, "map_ms_p99": 9.8,
//    "rss_mb": 160, "bare_frame_ms_p50": 4.4, "renderer": "..."}
//
// Frames are those of a full board, with layers on it, through its heaviest combinations; a frame
// runs from the end of the one before to the end of its painting, so it holds whatever the player
// waits for. `screens_shaded` is how many screens' worth of pixels a heavy frame's triangles cover,
// which the software driver pays for and the machine's load does not blur. `logic_ms` is a tick
// plus building its draw list. `launch_ms` runs from process start to the first screen that takes
// a move or a tap, offline and at the wall clock's pace, less the splash's fixed wait. Each stage,
// over all of them or those of `--stages`, is started as a player starts it: a second on the map,
// where it is the next to play, then its Play button. `stage_start_ms` is the longest frame of
// each start, from the press of Play to the board's tenth frame, and `map_ms` the longest of the
// map's second before it; both for 99 stages in 100. `rss_mb` is the resident memory at the end,
// and `renderer` the graphics driver's name. Last, `bare_frame_ms` is the median frame of a bare
// picture, the same in every build, which tells how fast the machine was as the run ended (see
// bare_frames.h).
//
// With `--logic`, nothing is painted and there is no launch or stage start to time: it plays the
// same combinations and gives the logic's median, 99th percentile and longest, the number of
// frames, and the slowest frames by combination and frame, counted from the end of the drag.
//
// With `--bare`, it paints only that bare picture, and gives its median and 99th percentile and the
// screens' worth of pixels that it covers.
#pragma once

#include <string>

#include "playtest/command.h"

struct BenchCommand {
  std::string stages = "1-300";
  bool logicOnly = false;
  bool bareOnly = false;

  ExitStatus Run(const CommonOptions& common) const;
};
