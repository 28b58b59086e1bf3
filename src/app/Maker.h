#pragma once

// The maker's web page, shown by the system's web browser.
inline constexpr char MakerWebAddress[] = "https://kortalo.org/";

// Asks the desktop to open the maker's web page; a failure is not reported.
void OpenMakerWebPage();
