// The credits screen shown on the way out.
#pragma once

// Shows the credits over their own picture and waits for a key.
void Credits();
