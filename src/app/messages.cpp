#include "app/messages.h"

namespace taz {

// clang-format off
constexpr std::array<MessageTexts, 2> MessageCatalogue{{
    {  // English
        .MsgWarningTitle = "Warning!",
        .CapDimension = "&DIMENSION",
        .CapConvert = "&CONVERT",
        .CapVersionInfo = "Version Information",
        .MsgSystemUnstable = "   This error happened. If the system is unstable, you have to close this application.",
        .MsgErrorMessage = "Error Message",
        .MsgCurrentDrive = "Now Drive.",
        .MsgOutOfMemory = "Out of Memory.",
        .MsgFileNotFound = "   Not found this file name.",
        .MsgBadFileName = "   This is wrong file name. The process is unstable.",
        .MsgDriveNotFound = "   Not found this drive. Please check it.",
        .MsgDiskFull = "   This drive is full.",
        .MsgUnreadableFile = "   Not read it. This is wrong file, or may be destroyed.",
        .MsgInsertDisk = "   Inser the current disk to this drive.",
        .MsgWriteProtected = "   You can not write this drive.",
        .MsgPathNotFound = "   Not found this path.",
    },
    {  // Japanese
        .MsgWarningTitle = "警告!",
        .CapDimension = "次元(&D)",
        .CapConvert = "換算(&C)",
        .CapVersionInfo = "ﾊﾞｰｼﾞｮﾝ情報",
        .MsgSystemUnstable =
            "　上記ｴﾗｰが発生しました。システムが不安定か、あるいはプログラム内にエラーが存在します。プログラムの不手際に関してまして、この場ではありますが深くお詫致します。申し訳ございません。"
            "\r"
            "　今回の件に関してまして、開発者の方にご一報くだされば、大変嬉しく存じます。なお、現在ｼｽﾃﾑが不安定な状態にある可能性がありますので、一度ｱﾌﾟﾘｹｰｼｮﾝを終了されることをお勧めします。",
        .MsgErrorMessage = "ｴﾗｰ･ﾒｯｾｰｼﾞ",
        .MsgCurrentDrive = "現在のﾄﾞﾗｲｳﾞ",
        .MsgOutOfMemory = "ﾒﾓﾘｰ不足です。",
        .MsgFileNotFound = "　上記ﾌｧｲﾙが見つかりません。ﾌｧｲﾙ名が不正か、あるいはﾌｧｲﾙが破損している可能性があります。",
        .MsgBadFileName = "　上記ﾌｧｲﾙ名は不正です。現在の処理を中断します。",
        .MsgDriveNotFound = "　上記ﾄﾞﾗｲｳﾞが見つかりません。上記ﾄﾞﾗｲｳﾞが正しく接続されているか確認してください。",
        .MsgDiskFull = "　上記ﾄﾞﾗｲｳﾞのﾃﾞｨｽｸ容量が一杯になりました。これ以上書き込むことが出来ません。",
        .MsgUnreadableFile = "　上記ﾌｧｲﾙを正しく読み込むことが出来ませんでした。ﾌｧｲﾙが違うか、破損している可能性があります。",
        .MsgInsertDisk = "　上記ﾄﾞﾗｲｳﾞにﾃﾞｨｽｸが挿入されていません。正しいﾃﾞｨｽｸを挿入して、\"再試行\"を押してください。",
        .MsgWriteProtected = "　上記ﾄﾞﾗｲｳﾞは書き込み禁止状態になっています。ﾌｧｲﾙを書き込む場合は、書き込み禁止状態を解除して\"再試行\"を押してください。",
        .MsgPathNotFound = "　上記ﾌｧｲﾙへのﾊﾟｽが見つかりません。ﾃﾞｨﾚｸﾄﾘが破損しているか、ﾊﾟｽ指定が違う可能性があります。",
    },
}};
// clang-format on

}  // namespace taz
