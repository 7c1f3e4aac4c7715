#pragma once
// One rail line: the pieces of one order, as a closed loop or an open line.
#include <vector>

#include "platform/core/Object.h"

class Rail;

class RailUnion {
public:
    int Power() const { return power; }
    int Order() const { return order; }
    bool IsCircle() const { return isCircle; }
    bool IsRemove() const { return isRemove; }
    // The pieces in line order once connected.
    std::vector<Rail*> Rails() const;

    void Setting(int _order) { order = _order; }
    void AddRail(Rail* rail);
    void ConnectRail();
    // One shift: the normal and top blocks on every piece move one piece forward; at the end of a line
    // they pass to its first cell like through a tunnel.
    void Moving();

private:
    // The piece a line starts from: the last piece without a previous piece.
    Rail* LineHead() const;

    std::vector<engine::Ptr<Rail>> rails;
    int power = 1;
    int order = -1;
    bool isRemove = false;
    bool isCircle = true;
};
