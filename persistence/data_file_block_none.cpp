// Systems without io_uring: nothing is read ahead, every file of a batch is
// read by ReadDataFile.
#include "persistence/data_file_block.h"

namespace wendrel {

struct DataFileBlock::Ring {};

DataFileBlock::DataFileBlock() = default;
DataFileBlock::~DataFileBlock() = default;

void DataFileBlock::Read(const std::vector<const std::string*>&, std::size_t) {}

bool DataFileBlock::Take(std::size_t, Worksheet&) const { return false; }

}  // namespace wendrel
