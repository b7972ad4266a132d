#include "bosses/snake/SnakeBody.h"

#include "patterns/snake/SnakeSubObject.h"

namespace lf {

Vec3 SnakeHead(const Transform& snake)
{
    const Vec3 origin = snake.Position();
    return {origin.x, origin.y + kSnakeHeadHeight, 0};
}

void SpawnSubObjects(const Template& subObject, const Transform& snake, std::initializer_list<int> roles)
{
    for (const int role : roles)
        Instantiate<SnakeSubObject>(subObject, SnakeHead(snake))->SetSubObjectState(role);
}

} // namespace lf
