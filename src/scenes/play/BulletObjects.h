#pragma once

namespace lf {

class BulletManager;
class GameObject;

// Gives "GameManager" its shots, soul coins, soul bursts and leaves, and adds the ten bullet batches.
BulletManager& AddBullets(GameObject& gameManager);

} // namespace lf
