#pragma once

// Steps the engine in the open Display, at the target frame rate, until a quit is requested. The window's events
// become input and focus, pause and quit notifications. While minimised it draws nothing and runs slowly.
void RunMainLoop();
