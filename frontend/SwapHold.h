#pragma once
// A popup over the board holds it: no swap while it shows. Closing gives the board back as the popup
// found it; when the match opened it meanwhile (a cascade settled behind the popup), it stays open.

class SwapHold {
public:
    void Close();
    void Release();

private:
    bool held_ = false;
    bool found_ = false;
};
