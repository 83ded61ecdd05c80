#pragma once

// Connects the hooks and builds the start scene; from then on the frame step drives everything. The settings and the
// data folder must be in place. The program and the test rig both start here.
void StartClient();
