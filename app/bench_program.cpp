#include "bench_program.h"

std::unique_ptr<BenchProgram> BenchProgram::load()
{
    std::unique_ptr<BenchProgram> program(new BenchProgram);
    if (!program->m_form.Form_Load())
        return nullptr; // the coefficient could not be computed
    program->m_feed.emplace(program->m_form);
    return program;
}
