#pragma once

// The program from its settings folder to the end of its message loop: folders, the single copy,
// the main window. Returns the process's exit status; a start-up that cannot go on says why and
// returns non-zero, never silently.
int ExecutarPrograma();
