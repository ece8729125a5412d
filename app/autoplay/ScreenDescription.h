// The current screen as text, as a screen reader front end would read it: the view shown, each
// button a tap could reach (its label, whether it is enabled and focused), and the board as a grid
// with the path in order. What `velmo --headless --describe` prints once its frames have run.
#pragma once

#include <string>

class GameRuntime;

std::string DescribeScreen(GameRuntime& runtime);
