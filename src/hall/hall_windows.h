// Every window that can be open in the hall, and how long each may stay. A new one needs a line in the .cpp.
#pragma once

namespace HallWindows {

// The main pages are hidden and shown again, not reloaded, until DiscardAll.
void KeepPagesLoaded();
void CloseForNewPage(bool keepShop);
void DiscardAll();

}  // namespace HallWindows
