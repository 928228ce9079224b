// The machine in a web browser: an HTML canvas showing the picture through the DAC.
#pragma once

namespace platform::web {

// Installs the browser backend for the rest of the run.
void install();

}  // namespace platform::web
