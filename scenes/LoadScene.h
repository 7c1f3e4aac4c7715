#pragma once

namespace scenes {

// "LoadScene": the stepped loading bar over the title picture, and the run-long object it fills.
void RegisterLoadScene();

}  // namespace scenes
