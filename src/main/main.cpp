#include <QWidget>
#include <iostream>

#include "main/login.h"
#include "main/program_start.h"
#include "receipt/job.h"

int main(int argc, char** argv) {
    // The fonts start on a thread of their own while the application and the login window are made.
    ProgramStart start(argc, argv);
    QWidget root;
    try {
        Login_System login(&root, start.context());
        root.show();
        const int status = start.application().exec();
        // A receipt already on its way gets its own time to finish; those not started are not printed.
        print::endJobsAtQuit();
        return status;
    } catch (const std::exception& failure) {
        std::cerr << "Start-up failed: " << failure.what() << std::endl;
        return 1;
    }
}
