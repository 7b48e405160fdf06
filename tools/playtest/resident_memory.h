// How much memory this process holds now.
#pragma once

int ResidentMegabytes();
