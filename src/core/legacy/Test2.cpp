/*
 * Counts frames in `Update` and on one of them logs a parsed XML list. "bb" follows the reading
 * and "cc" the parsing, so the log shows which step failed.
 */
#include "core/legacy/Test2.h"

#include "engine/base/Log.h"
#include "stage/legacy/StageContainer.h"
#include "stage/tools/ToolDocuments.h"

namespace lf {

void Test2::Update()
{
    // Compares the count before raising it, so 60 calls pass and the 61st reads.
    if (waitCount++ != kReadFrame)
        return;
    Log::Info("{}", ToolDataPath(kFile).string());
    try {
        const std::string document = ReadToolDocument(kFile);
        Log::Info("bb");
        const StageContainer list = StageContainer::FromXml(document);
        Log::Info("cc");
        for (const StageInfo& info : list.StageInfos)
            Log::Info("{} {} {}", info.Index, info.EnemyType, info.MovePattern);
    } catch (const std::exception& error) {
        Log::Warning("the older wave list cannot be shown: {}", error.what());
    }
}

} // namespace lf
