// SPDX-FileCopyrightText: The Tavrio authors
// SPDX-License-Identifier: MIT

// tavrio-cli as scripts and terminals use it: options, pipes, many files, JSON, PNG.
#include "BmpFixtures.h"
#include "CliFixture.h"
#include "Sanitizers.h"

namespace fs = std::filesystem;

namespace {

// Invocations, good and bad, with all they print and their exit status; out is matched at its
// start (the help texts), err whole.
TEST_F(Cli, InvocationsGiveTheirStatusAndMessages) {
    // The files are shared by all the cases: b.bmp also stands where a folder is expected, and the
    // name that starts with a dash tells operands from options.
    write("a.bmp", Picture3x2());
    write("-odd.bmp", Picture3x2());
    write("b.bmp", Picture3x2());
    fs::create_directory(m_folder / "sub");
    // Usage errors end in one of these hints: the general one while no command is known, the
    // command's own after that.
    const std::string hint = "Try 'tavrio-cli --help' for more information.\n";
    const std::string convertHint = "Try 'tavrio-cli convert --help' for more information.\n";
    const std::string infoHint = "Try 'tavrio-cli info --help' for more information.\n";
    const std::string splitHint = "Try 'tavrio-cli split --help' for more information.\n";
    const std::string aLine = "a.bmp[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]\n";
    // The expected output is a beginning, so that long help texts need not be copied, while
    // messages on standard error are given in full.
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
        std::string err;
    };
    // Status 2 goes with a wrong command line and brings a hint; status 1 goes with a file, a
    // folder or a picture that fails and brings none. A shortened option counts when it is unique:
    // --js is taken as --json, while --rotate fits two and is refused. With info, a missing file
    // does not keep the next one from being reported. The cases run in one folder, so a new one
    // must not leave files that the checks after the loop forbid.
    const std::vector<Case> cases = {
        {{"-h"}, 0, "usage: tavrio-cli info [--json] FILE...\n", ""},
        {{"--help", "extra"}, 0, "usage: tavrio-cli info", ""},
        {{"info", "--help"}, 0, "usage: tavrio-cli info [--json] FILE...\n\n", ""},
        {{"convert", "--help"}, 0, "usage: tavrio-cli convert [EDIT...]", ""},
        {{"split", "-h"},
         0,
         "usage: tavrio-cli split [--bmp-format NAME [--quantize]] IN N FOLDER\n\n",
         ""},
        {{"--foo"}, 2, "", "tavrio-cli: unrecognized option '--foo'\n" + hint},
        {{"-v"}, 2, "", "tavrio-cli: invalid option -- 'v'\n" + hint},
        {{"--"}, 2, "", "tavrio-cli: no command given\n" + hint},
        {{"resize"},
         2,
         "",
         "tavrio-cli: unknown command 'resize' (info, convert, split or thumbnail)\n" + hint},
        {{"info", "--json"}, 2, "", "tavrio-cli: info needs at least one file\n" + infoHint},
        {{"info", "--jsn", "a.bmp"}, 2, "", "tavrio-cli: unrecognized option '--jsn'\n" + infoHint},
        {{"info", "--json=yes", "a.bmp"},
         2,
         "",
         "tavrio-cli: option '--json' takes no value\n" + infoHint},
        // "--" ends the options: what follows is a name, whatever it starts with.
        {{"info", "--", "-odd.bmp"}, 0, "-odd.bmp[3x2 | 24bpp", ""},
        {{"info", "--", "--help"}, 1, "", "tavrio-cli: --help: no such file\n"},
        {{"info", "a.bmp", "--js"}, 0, "{\"name\": \"a.bmp\", \"width\": 3", ""},
        {{"info", "sub/missing.bmp", "a.bmp"},
         1,
         aLine,
         "tavrio-cli: sub/missing.bmp: no such file\n"},
        {{"convert", "a.bmp"}, 2, "", "tavrio-cli: convert needs IN and OUT\n" + convertHint},
        {{"convert", "a.bmp", "b.bmp", "c.bmp"},
         2,
         "",
         "tavrio-cli: convert takes one IN and one OUT; several inputs go with -o DIR or --suffix "
         "TEXT\n" +
             convertHint},
        {{"convert", "a.bmp", "out.bmp", "--rotate"},
         2,
         "",
         "tavrio-cli: ambiguous option '--rotate' (--rotate-cw, --rotate-ccw)\n" + convertHint},
        {{"convert", "a.bmp", "out.bmp", "--flip-z"},
         2,
         "",
         "tavrio-cli: unrecognized option '--flip-z'\n" + convertHint},
        // After "--", even "--flip-x" is a name: the output's.
        {{"convert", "--", "a.bmp", "--flip-x"}, 0, "", ""},
        {{"convert", "a.bmp", "out.jpg"},
         2,
         "",
         "tavrio-cli: out.jpg: .jpg cannot be written; tavrio-cli writes BMP, and PNG for a name "
         "ending in .png\n" +
             convertHint},
        {{"convert", "a.bmp", "out.WebP"},
         2,
         "",
         "tavrio-cli: out.WebP: .WebP cannot be written; tavrio-cli writes BMP, and PNG for a "
         "name ending in .png\n" +
             convertHint},
        {{"convert", "--format", "gif", "a.bmp", "out.gif"},
         2,
         "",
         "tavrio-cli: FORMAT is bmp or png, not 'gif'\n" + convertHint},
        {{"convert", "a.bmp", "-o"},
         2,
         "",
         "tavrio-cli: option '-o' needs a value\n" + convertHint},
        {{"convert", "a.bmp", "--suffix"},
         2,
         "",
         "tavrio-cli: option '--suffix' needs a value\n" + convertHint},
        {{"convert", "-j", "0", "-o", "sub", "a.bmp"},
         2,
         "",
         "tavrio-cli: N of --jobs must be a number from 1 to 9999, not '0'\n" + convertHint},
        {{"convert", "-o", "sub", "a.bmp", "./a.bmp"},
         2,
         "",
         "tavrio-cli: a.bmp and ./a.bmp would both be written to sub/a.bmp\n" + convertHint},
        {{"convert", "-o", "sub", "-"},
         2,
         "",
         "tavrio-cli: standard input has no name to write under -o or --suffix\n" + convertHint},
        {{"convert", "-o", "nowhere", "a.bmp"}, 1, "", "tavrio-cli: nowhere: no such folder\n"},
        {{"convert", "-o", "b.bmp", "a.bmp"}, 1, "", "tavrio-cli: b.bmp: not a folder\n"},
        {{"convert", "sub/gone.bmp", "out.bmp"}, 1, "", "tavrio-cli: sub/gone.bmp: no such file\n"},
        {{"split", "a.bmp", "2", "b.bmp"}, 1, "", "tavrio-cli: b.bmp: not a folder\n"},
        {{"split", "a.bmp", "2", "b.bmp/"}, 1, "", "tavrio-cli: b.bmp/: not a folder\n"},
        {{"split", "a.bmp", "2", "sub/none"}, 1, "", "tavrio-cli: sub/none: no such folder\n"},
        {{"split", "a.bmp", "2"}, 2, "", "tavrio-cli: split needs IN, N and FOLDER\n" + splitHint},
        {{"split", "a.bmp", "-3", "sub"}, 2, "", "tavrio-cli: invalid option -- '3'\n" + splitHint},
        {{"split", "-x", "a.bmp", "2", "sub"},
         2,
         "",
         "tavrio-cli: invalid option -- 'x'\n" + splitHint},
        {{"convert", "--bmp-format", "7", "a.bmp", "out.bmp"},
         2,
         "",
         "tavrio-cli: NAME of --bmp-format is 32, 24, 16, 16-565, 8, 8-rle, 4, 4-rle, 1 or same, "
         "not '7'\n" +
             convertHint},
        {{"convert", "--bmp-format", "8", "a.bmp", "out.png"},
         2,
         "",
         "tavrio-cli: --bmp-format is for BMP output; out.png would be written as PNG\n" +
             convertHint},
        {{"convert", "--bmp-format=24", "--format", "png", "a.bmp", "-"},
         2,
         "",
         "tavrio-cli: --bmp-format is for BMP output; standard output would be written as PNG\n" +
             convertHint},
        {{"convert", "--bmp-format", "1", "a.bmp", "out.bmp"},
         1,
         "",
         "tavrio-cli: a.bmp: the picture has 6 colours; a 1-bit BMP holds at most 2 (--quantize "
         "reduces them)\n"},
        {{"split", "--bmp-format", "1", "a.bmp", "2", "sub"},
         1,
         "",
         "tavrio-cli: a.bmp: the picture has 6 colours; a 1-bit BMP holds at most 2 (--quantize "
         "reduces them)\n"},
        {{"split", "--bmp-format", "2", "a.bmp", "2", "sub"},
         2,
         "",
         "tavrio-cli: NAME of --bmp-format is 32, 24, 16, 16-565, 8, 8-rle, 4, 4-rle, 1 or same, "
         "not '2'\n" +
             splitHint},
        {{"split", "a.bmp", "2", "sub", "--bmp-format"},
         2,
         "",
         "tavrio-cli: option '--bmp-format' needs a value\n" + splitHint},
    };
    for (const Case& c : cases) {
        // The arguments joined with spaces name the case in a failure message.
        std::string shown;
        for (const std::string& argument : c.arguments) {
            shown += argument + " ";
        }
        const ProcessResult run = Tavrio(c.arguments);
        EXPECT_EQ(run.status, c.status) << shown;
        // If the output is shorter than expected, substr returns what there is and the comparison
        // fails.
        EXPECT_EQ(run.out.substr(0, c.out.size()), c.out) << shown;
        // An empty text is the beginning of any output, so the check above says nothing here;
        // silence has to be asked for on its own.
        if (c.out.empty()) {
            EXPECT_EQ(run.out, "") << shown;
        }
        EXPECT_EQ(run.err, c.err) << shown;
    }
    // Several refused commands named this folder as their target, so its being empty shows that
    // they stopped before writing.
    EXPECT_TRUE(fs::is_empty(m_folder / "sub"));
    EXPECT_FALSE(fs::exists(m_folder / "out.bmp"));
    // The one conversion in the table that succeeds wrote to a file with an option's name.
    EXPECT_TRUE(BmpImage::loadFromFile(m_folder / "--flip-x").hasImage());
}

// Options go before or after the operands, and edits are done in the order given wherever the
// operands stand.
TEST_F(Cli, OptionsMayStandAnywhere) {
    // A picture that is not square, so a turn shows in the size as well as in the pixels.
    write("in.bmp", CoordinateFile(5, 3));
    // The reference has its options after both operands; the loop tries them before, around and
    // between.
    ASSERT_EQ(Tavrio({"convert", "in.bmp", "ref.bmp", "--flip-x", "--rotate-cw"}).status, 0);
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"convert", "--flip-x", "--rotate-cw", "in.bmp", "out.bmp"},
             {"convert", "--flip-x", "in.bmp", "--rotate-cw", "out.bmp"},
             {"convert", "in.bmp", "--flip-x", "out.bmp", "--rotate-cw"},
         }) {
        ASSERT_EQ(Tavrio(arguments).status, 0) << arguments[1];
        EXPECT_EQ(ReadFile(m_folder / "out.bmp"), ReadFile(m_folder / "ref.bmp")) << arguments[1];
    }
    // A mirror and a quarter turn do not commute: the two orders give pictures half a turn apart,
    // with the first pixel in opposite corners. Without this check a program that sorted its edits
    // would pass the loop above.
    ASSERT_EQ(Tavrio({"convert", "in.bmp", "other.bmp", "--rotate-cw", "--flip-x"}).status, 0);
    EXPECT_NE(ReadFile(m_folder / "other.bmp"), ReadFile(m_folder / "ref.bmp"));
}

// Through pipes both ways, the bytes are those of the files, for every form and for the edits
// that stream and those that go through the whole image, BMP and PNG alike.
TEST_F(Cli, PipesBothWaysGiveTheBytesOfFiles) {
    const std::vector<std::vector<std::string>> editSets = {
        {}, {"--flip-y", "--invert-green"}, {"--rotate-ccw", "--flip-x"}};
    for (const auto& [name, bytes] : SeedFixtures()) {
        write(name, bytes);
        for (const auto& edits : editSets) {
            // A name's ending selects PNG for a file. Standard output has no name, so the piped
            // form has to say so with --format.
            for (const std::string extension : {".bmp", ".png"}) {
                std::vector<std::string> toFile = {"convert", name, "file" + extension};
                toFile.insert(toFile.end(), edits.begin(), edits.end());
                ASSERT_EQ(Tavrio(toFile).status, 0) << name;
                std::vector<std::string> piped = {"convert", "-", "-"};
                if (extension == ".png") {
                    piped.push_back("--format=png");
                }
                piped.insert(piped.end(), edits.begin(), edits.end());
                // With cat on either side both ends are real pipes, which cannot be rewound or
                // sought in; a redirected file could be.
                const ProcessResult run = Shell("cat " + Quoted(name) + " | " + Command(piped) +
                                                " | cat > piped" + extension);
                ASSERT_EQ(run.status, 0) << name << run.err;
                // A pipeline's exit status is that of its last command, here cat. Whether
                // tavrio-cli itself went well is told by its silence and by the bytes compared
                // next.
                EXPECT_EQ(run.err, "");
                EXPECT_EQ(ReadFile(m_folder / ("piped" + extension)),
                          ReadFile(m_folder / ("file" + extension)))
                    << name << " " << extension << " " << edits.size();
            }
        }
    }
    // info and split read standard input too.
    write("a.bmp", Picture3x2());
    // Standard input appears in the report under the name it was given, a dash.
    EXPECT_EQ(Shell("cat a.bmp | " + Command({"info", "-"})).out,
              "-[3x2 | 24bpp | Not compressed | Not flipped | Not Indexed]\n");
    fs::create_directory(m_folder / "tiles");
    // Here tavrio-cli is the last command of the pipeline, so the status is its own.
    EXPECT_EQ(Shell("cat a.bmp | " + Command({"split", "-", "2", "tiles"})).status, 0);
    // The last of the four tiles, numbered from 1. The 3 by 2 picture gives tiles of one pixel, as
    // 3 / 2 is 1.
    EXPECT_TRUE(fs::exists(m_folder / "tiles" / "[splitted]Y2X2.bmp"));
    // Input that ends at once is an error with a message of its own, and the message says
    // "standard input" where a file's name would stand.
    const ProcessResult empty = Shell(Command({"convert", "-", "out.bmp"}) + " </dev/null");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "tavrio-cli: standard input: too short for a BMP file (0 bytes)\n");
}

// Binary data is not written to a terminal.
TEST_F(Cli, ATerminalOnStandardOutputIsRefused) {
    write("a.bmp", Picture3x2());
    // script runs the command on a terminal of its own; -e passes on the command's exit status and
    // the typescript goes to /dev/null. The command is quoted twice because two shells read it,
    // first the one started by Shell and then the one script starts.
    const ProcessResult run =
        Shell("script -qec " + Quoted(Command({"convert", "a.bmp", "-"})) + " /dev/null");
    // The shell answers 127 for a command it cannot find. The name is looked for as well, so that
    // an error that mentions tavrio-cli is not mistaken for a missing script.
    if (run.out.find("tavrio-cli") == std::string::npos && run.status == 127) {
        GTEST_SKIP() << "no script(1) to give the program a terminal";
    }
    EXPECT_EQ(run.status, 2);
    // The message is sought in out because a terminal carries both of the program's streams. It is
    // matched without its line end, which a terminal usually turns into a carriage return and a
    // line feed.
    EXPECT_NE(run.out.find("tavrio-cli: standard output is a terminal: a picture is not written "
                           "there (redirect it, or give a file name)"),
              std::string::npos)
        << run.out;
    // A BMP starts with these two letters, so their absence shows that no part of the picture was
    // sent before the refusal.
    EXPECT_EQ(run.out.find("BM"), std::string::npos);
}

// Each line of info --json is one object that Python's json module reads, with the header
// fields that Pillow's reader finds, for every seed form; the name gives back its bytes.
TEST_F(Cli, InfoJsonAgreesWithPillow) {
    // One run takes all the files, so the output also shows one line for each in a single stream.
    std::vector<std::string> arguments = {"info", "--json"};
    for (const auto& [name, bytes] : SeedFixtures()) {
        write(name, bytes);
        arguments.push_back(name);
    }
    // A name with three difficulties: a byte that is not valid UTF-8, quotation marks, and a line
    // feed that would break the rule of one object to a line if it were printed as it is.
    write("caf\xE9 \"q\"\n.bmp", Picture3x2());
    arguments.push_back("caf\xE9 \"q\"\n.bmp");
    // The bytes are all the letter B, so the file starts with BB and not with BM.
    write("junk.bmp", Bytes(30, 0x42));
    arguments.push_back("junk.bmp");
    const ProcessResult run = Tavrio(arguments);
    // The refused file makes the status 1, yet standard error stays empty: with --json the reason
    // is given in the file's own object.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("{\"name\": \"caf\\udce9 \\\"q\\\"\\u000a.bmp\", \"width\": 3"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("{\"name\": \"junk.bmp\", \"refused\": \"not a BMP file\"}\n"),
              std::string::npos);
    // The report goes to a folder of its own, apart from the pictures, since the script is given
    // the current folder to find those in.
    TempFolder lines;
    lines.write("lines.json", Bytes(run.out.begin(), run.out.end()));
    const ProcessResult pillow = Shell("/usr/bin/python3 " + Quoted(TAVRIO_PILLOW_CHECKS) +
                                       " json . " + Quoted((lines / "lines.json").string()));
    EXPECT_EQ(pillow.status, 0) << pillow.out << pillow.err;
    // The script is expected to print nothing when it agrees, so any text here is a difference it
    // found.
    EXPECT_EQ(pillow.out, "");
}

// info --json states an alpha mask only where the headers declare one, as the reader reads it:
// not the word at its place in an uncompressed file's long header.
TEST_F(Cli, InfoJsonStatesTheAlphaMaskTheHeadersDeclare) {
    const std::vector<std::uint32_t> masks8888 = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    // Built as a file with masks and then declared uncompressed under a 124-byte header: the place
    // for the alpha mask exists there, but the compression gives it no meaning.
    BmpLayout uncompressed = BitFieldsLayout(32, masks8888, {0x80112233});
    uncompressed.compression = kCompressionRgb;
    uncompressed.infoSize = 124;
    // Copied after the header size was set, so the two layouts differ in their compression and in
    // nothing else.
    BmpLayout fields = uncompressed;
    fields.compression = kCompressionBitFields;
    write("uncompressed.bmp", BuildBmp(uncompressed));
    write("fields.bmp", BuildBmp(fields));
    const ProcessResult run = Tavrio({"info", "--json", "uncompressed.bmp", "fields.bmp"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The report has one line for each file, in the order of the arguments; the first line end
    // parts the two.
    const std::size_t lineEnd = run.out.find('\n');
    // Has to hold before the text is cut: without a line end, lineEnd + 1 would wrap to 0 and the
    // second part would be the whole output.
    ASSERT_NE(lineEnd, std::string::npos) << run.out;
    const std::string first = run.out.substr(0, lineEnd), second = run.out.substr(lineEnd + 1);
    EXPECT_NE(first.find("\"name\": \"uncompressed.bmp\""), std::string::npos) << first;
    EXPECT_NE(first.find("\"alpha_mask\": 0,"), std::string::npos) << first;
    EXPECT_NE(second.find("\"name\": \"fields.bmp\""), std::string::npos) << second;
    // This is 0xFF000000 in decimal, as JSON has no hexadecimal numbers: 255 * 16,777,216.
    EXPECT_NE(second.find("\"alpha_mask\": 4278190080,"), std::string::npos) << second;
}

// PNG output holds the very pixels of the BMP output, as Pillow reads them.
TEST_F(Cli, PngOutputHasThePixelsPillowReadsFromTheBmp) {
    for (const auto& [name, bytes] : SeedFixtures()) {
        write(name, bytes);
        // Once without edits and once with a turn and an inversion, so the PNG writer is also
        // given pixels that differ from those stored in the file.
        for (const std::vector<std::string>& edits :
             std::vector<std::vector<std::string>>{{}, {"--rotate-cw", "--invert-red"}}) {
            std::vector<std::string> png = {"convert", name, "out.png"};
            png.insert(png.end(), edits.begin(), edits.end());
            std::vector<std::string> bmp = {"convert", name, "out.bmp"};
            bmp.insert(bmp.end(), edits.begin(), edits.end());
            // The output names are used again in each round, so a failed run has to end the test
            // here; the comparison would otherwise read the files of the round before.
            ASSERT_EQ(Tavrio(png).status, 0) << name;
            ASSERT_EQ(Tavrio(bmp).status, 0) << name;
            const ProcessResult pillow =
                Shell("/usr/bin/python3 " + Quoted(TAVRIO_PILLOW_CHECKS) + " png out.png out.bmp");
            EXPECT_EQ(pillow.status, 0) << name << ": " << pillow.out << pillow.err;
        }
    }
}

// Many files at once: each written under its name in the folder, or beside it with the suffix;
// a broken one among them is named and the rest are written all the same.
TEST_F(Cli, ABatchConvertsEveryFileButTheBrokenOne) {
    std::vector<std::string> inputs;
    // The sizes vary from file to file, so an output written under another input's name would not
    // match its reference.
    for (int i = 0; i < 40; ++i) {
        const std::string name = "in/p" + std::to_string(i) + ".bmp";
        fs::create_directories(m_folder / "in");
        write(name, CoordinateFile(10 + i, 7 + i % 5));
        inputs.push_back(name);
    }
    write("in/broken.bmp", Bytes(30, 0x42));
    // Placed among the good files and not at the end, so the run has to go on after the failure.
    inputs.insert(inputs.begin() + 17, "in/broken.bmp");
    fs::create_directory(m_folder / "out");
    // Three ways to name the outputs: p0.bmp becomes out/p0.bmp, then in/p0_t.bmp beside the
    // input, then out/p0.x.bmp, where the folder is also given with a slash at its end.
    for (const std::vector<std::string>& how : std::vector<std::vector<std::string>>{
             {"-o", "out", "-j", "3"}, {"--suffix", "_t"}, {"-o", "out/", "--suffix", ".x"}}) {
        std::vector<std::string> arguments = {"convert", "--flip-x", "--rotate-cw"};
        arguments.insert(arguments.end(), how.begin(), how.end());
        arguments.insert(arguments.end(), inputs.begin(), inputs.end());
        const ProcessResult run = Tavrio(arguments);
        EXPECT_EQ(run.status, 1) << how[0];
        // The whole text is compared, so the failure is reported once and none of the other forty
        // files is mentioned, whatever the number of jobs.
        EXPECT_EQ(run.err, "tavrio-cli: in/broken.bmp: not a BMP file\n");
        for (const std::string& input : inputs) {
            const fs::path in(input);
            // Works out the suffix from the arguments: the third way has it in how[3], the second
            // in how[1]. The first way has four arguments too, but its third is -j, so it gets
            // none.
            const std::string suffix = how.size() == 4 && how[2] == "--suffix" ? how[3]
                                       : how[0] == "--suffix"                  ? how[1]
                                                                               : "";
            const fs::path folder = how[0] == "-o" ? m_folder / "out" : m_folder / "in";
            const fs::path out = folder / (in.stem().string() + suffix + ".bmp");
            if (input == "in/broken.bmp") {
                // A failed input must not leave an empty or partial file under its output name.
                EXPECT_FALSE(fs::exists(out));
                continue;
            }
            // Converting the file alone with the same edits gives the reference, so the batch may
            // differ from a single run in nothing.
            ASSERT_EQ(Tavrio({"convert", input, "one.bmp", "--flip-x", "--rotate-cw"}).status, 0);
            EXPECT_EQ(ReadFile(out), ReadFile(m_folder / "one.bmp")) << out;
        }
    }
    // The format given names the outputs too.
    ASSERT_EQ(Tavrio({"convert", "--format", "png", "-o", "out", inputs[0]}).status, 0);
    EXPECT_TRUE(fs::exists(m_folder / "out" / "p0.png"));
}

// A batch's PNGs, whose size shows only at their end, replace the files at their names whole:
// an older file there, and a link whose file is in another folder, which is written through.
TEST_F(Cli, ABatchOfPngsReplacesTakenNamesWhole) {
    fs::create_directories(m_folder / "in");
    fs::create_directories(m_folder / "out");
    fs::create_directories(m_folder / "elsewhere");
    std::vector<std::string> inputs;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "in/p" + std::to_string(i) + ".bmp";
        // Wide enough for the finished PNG to be far longer than the ten bytes standing at the
        // taken names.
        write(name, CoordinateFile(300 + i, 200));
        inputs.push_back(name);
    }
    write("out/p0.png", Bytes(10, 'x'));
    write("elsewhere/real.png", Bytes(10, 'y'));
    // A relative target is resolved from the folder that holds the link, here out, and not from
    // the folder the program runs in.
    fs::create_symlink("../elsewhere/real.png", m_folder / "out" / "p1.png");
    std::vector<std::string> arguments = {"convert", "--format", "png", "-o", "out"};
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    ASSERT_EQ(Tavrio(arguments).status, 0);
    // Replacing the name in out would have left a plain file here and the old bytes behind the
    // link.
    EXPECT_TRUE(fs::is_symlink(m_folder / "out" / "p1.png"));
    // Listed in the order of the inputs. The second one is looked up where the link leads, the
    // third had no file before.
    const std::vector<fs::path> written = {m_folder / "out" / "p0.png",
                                           m_folder / "elsewhere" / "real.png",
                                           m_folder / "out" / "p2.png"};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        ASSERT_EQ(Tavrio({"convert", inputs[i], "one.png"}).status, 0);
        // Equality with a single conversion also rules out remains of the older files.
        EXPECT_EQ(ReadFile(written[i]), ReadFile(m_folder / "one.png")) << written[i];
    }
}

// A batch under a low limit of open files: its jobs never need more descriptors than the limit
// leaves, so every file is written; with too few for even one job, each file says why and
// nothing is left behind.
TEST_F(Cli, ABatchStaysWithinTheDescriptorLimit) {
#ifdef TAVRIO_UNDER_ASAN
    GTEST_SKIP() << "the sanitizers' runtime opens files of its own at any time, and fails "
                    "where the limit leaves it none";
#endif
    std::vector<std::string> inputs;
    for (int i = 1; i <= 40; ++i) {
        std::string name = "f";
        name += std::to_string(i) + ".bmp";
        // The helper returns the full path, so the inputs are found from any folder and filename()
        // is needed below to get the name in the output folder.
        inputs.push_back(write(name, CoordinateFile(9 + i, 5 + i % 3)));
    }
    // tavrio-cli in a shell whose limit is set by setrlimit, as ulimit does it.
    const auto withLimit = [&](int limit, const std::vector<std::string>& arguments) {
        // The limit applies to the shell that std::system starts and to what it runs, and ends
        // with it; the test's own process and the runs for the references keep theirs. If the
        // limit cannot be set, && keeps the program from running without it.
        return Shell("ulimit -n " + std::to_string(limit) + " && " + Command(arguments));
    };
    fs::create_directory(m_folder / "out");
    std::vector<std::string> arguments = {"convert", "--flip-y", "-o", "out"};
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    // Forty files against a limit of 20, of which the three standard streams take their share, so
    // descriptors must be given back as the files are done. No -j is given: choosing a number of
    // jobs that fits is up to the program.
    const ProcessResult run = withLimit(20, arguments);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    for (const std::string& input : inputs) {
        const fs::path in(input);
        ASSERT_EQ(Tavrio({"convert", "--flip-y", input, "one.bmp"}).status, 0);
        EXPECT_EQ(ReadFile(m_folder / "out" / in.filename()), ReadFile(m_folder / "one.bmp"))
            << input;
    }

    // Emptied first, so that the check at the end speaks of the second run alone.
    fs::remove_all(m_folder / "out");
    fs::create_directory(m_folder / "out");
    const std::vector<std::string> few = {"convert", "-o", "out", inputs[0], inputs[1]};
    // After the three standard streams two descriptors are left, too few for a conversion.
    const ProcessResult starved = withLimit(5, few);
    EXPECT_EQ(starved.status, 1);
    // Both files have to be named: the first failure must not end the batch without a word on the
    // second.
    EXPECT_NE(starved.err.find("f1.bmp"), std::string::npos) << starved.err;
    EXPECT_NE(starved.err.find("f2.bmp"), std::string::npos) << starved.err;
    EXPECT_NE(starved.err.find("Too many open files"), std::string::npos) << starved.err;
    // A file created before the descriptors ran out would show here.
    EXPECT_TRUE(fs::is_empty(m_folder / "out"));
}

} // namespace
