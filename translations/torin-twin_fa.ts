<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR" sourcelanguage="en">
<context>
    <name>BackupFileChooser</name>
    <message>
        <source>Channel Backup File</source>
        <translation>فایل پشتیبان کانال‌ها</translation>
    </message>
    <message>
        <source>Channel Backup File(*.ech)</source>
        <extracomment>A file dialog&apos;s filter: keep &quot;(*.ech)&quot; as it is.</extracomment>
        <translation>فایل پشتیبان کانال‌ها (*.ech)</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <translation>فهرست ترانسپوندرها</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>فهرست کانال‌ها</translation>
    </message>
</context>
<context>
    <name>Category</name>
    <message>
        <source>A-Z</source>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>All</source>
        <translation>همه</translation>
    </message>
</context>
<context>
    <name>ChannelAddition</name>
    <message>
        <source>no transponder in that list</source>
        <translation>بدون ترانسپوندر در آن فهرست</translation>
    </message>
</context>
<context>
    <name>ChannelIcons</name>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>کدگذاری‌شده</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>قفل‌شده</translation>
    </message>
    <message>
        <source>new</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>کانال</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>کدگذاری‌شده</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>قفل‌شده</translation>
    </message>
</context>
<context>
    <name>ChannelListPages</name>
    <message>
        <source>No.</source>
        <extracomment>Column heading: the channel&apos;s number.</extracomment>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Type</source>
        <extracomment>Column heading: TV or radio, SD or HD.</extracomment>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message>
        <source>Lock</source>
        <extracomment>Column heading (noun): the channel&apos;s parental lock.</extracomment>
        <translation>قفل</translation>
    </message>
</context>
<context>
    <name>Choice</name>
    <message>
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>رادیو</translation>
    </message>
    <message>
        <source>Unlock</source>
        <extracomment>Whether the channel needs the PIN: not locked, locked.</extracomment>
        <translation>بدون قفل</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Universal</source>
        <translation>یونیورسال</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>On</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>DiSEqC A</source>
        <translation>DiSEqC A</translation>
    </message>
    <message>
        <source>DiSEqC B</source>
        <translation>DiSEqC B</translation>
    </message>
    <message>
        <source>DiSEqC C</source>
        <translation>DiSEqC C</translation>
    </message>
    <message>
        <source>DiSEqC D</source>
        <translation>DiSEqC D</translation>
    </message>
    <message>
        <source>Mini A</source>
        <translation>Mini A</translation>
    </message>
    <message>
        <source>Mini B</source>
        <translation>Mini B</translation>
    </message>
    <message>
        <source>Vertical(14v)</source>
        <translation>عمودی (14V)</translation>
    </message>
    <message>
        <source>Horizontal(18V)</source>
        <translation>افقی (18V)</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودی</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>افقی</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نادیده گرفتن</translation>
    </message>
</context>
<context>
    <name>DiffReport</name>
    <message numerus="yes">
        <source>channels added: %n</source>
        <extracomment>A count of the compare of two databases; the same plural rules for all ten.</extracomment>
        <translation>
            <numerusform>کانال‌های افزوده : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels removed: %n</source>
        <translation>
            <numerusform>کانال‌های حذف‌شده : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels moved: %n</source>
        <translation>
            <numerusform>کانال‌های جابه‌جاشده : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels renamed: %n</source>
        <translation>
            <numerusform>کانال‌های تغییرنام‌یافته : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>channels changed: %n</source>
        <extracomment>Channels with another PID, service id, CA mask, type, lock or transponder.</extracomment>
        <translation>
            <numerusform>کانال‌های تغییریافته : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders added: %n</source>
        <translation>
            <numerusform>ترانسپوندرهای افزوده : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders removed: %n</source>
        <translation>
            <numerusform>ترانسپوندرهای حذف‌شده : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>transponders changed: %n</source>
        <translation>
            <numerusform>ترانسپوندرهای تغییریافته : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>satellites changed: %n</source>
        <translation>
            <numerusform>ماهواره‌های تغییریافته : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>user lists changed: %n</source>
        <extracomment>User lists are the favourites lists 1 to 10.</extracomment>
        <translation>
            <numerusform>فهرست‌های علاقه‌مندی تغییریافته : %n</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 (%2 %3 sid %4)</source>
        <extracomment>A change line of the compare: + added, - removed, &gt; moved, ~ changed, = user list. Keep the sign first. %1 channel name, %2 orbital position (&quot;19.2E&quot;), %3 frequency/polarisation (&quot;10729/V&quot;), %4 service id.</extracomment>
        <translation>+ %1 (%2 %3، شناسه سرویس %4)</translation>
    </message>
    <message>
        <source>- %1 (%2 %3 sid %4)</source>
        <extracomment>%1 channel name, %2 orbital position, %3 frequency/polarisation, %4 service id.</extracomment>
        <translation>- %1 (%2 %3، شناسه سرویس %4)</translation>
    </message>
    <message>
        <source>&gt; %1: TV %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its TV channel number before, %3 after.</extracomment>
        <translation>&gt; %1: شماره تلویزیون %2 -&gt; %3</translation>
    </message>
    <message>
        <source>&gt; %1: radio %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 its radio channel number before, %3 after.</extracomment>
        <translation>&gt; %1: شماره رادیو %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %2: name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>%1 the channel&apos;s name before, %2 its name now (which also leads the line).</extracomment>
        <translation>~ %2: نام «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>~ %1: service_id %2 -&gt; %3</source>
        <extracomment>%1 channel name, %2 the value before, %3 after (the same for the PIDs below).</extracomment>
        <translation>~ %1: شناسه سرویس %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pmt_pid %2 -&gt; %3</source>
        <translation>~ %1: مقدار PMT PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: video_pid %2 -&gt; %3</source>
        <translation>~ %1: مقدار PID تصویر %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: audio_pid %2 -&gt; %3</source>
        <translation>~ %1: مقدار PID صدا %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: pcr_pid %2 -&gt; %3</source>
        <translation>~ %1: مقدار PCR PID %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: cas_mask %2 -&gt; %3</source>
        <extracomment>The CA mask: which conditional access systems the channel uses.</extracomment>
        <translation>~ %1: ماسک رمزگذاری CA %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: service_type %2 -&gt; %3</source>
        <extracomment>The service type as its number: 0 SDTV, 1 radio, 2 HDTV.</extracomment>
        <translation>~ %1: نوع سرویس %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: lock %2 -&gt; %3</source>
        <extracomment>The parental lock as its number: 0 unlocked, 1 locked.</extracomment>
        <translation>~ %1: قفل %2 -&gt; %3</translation>
    </message>
    <message>
        <source>~ %1: transponder %2 %3 -&gt; %4 %5</source>
        <extracomment>%1 channel name; %2 %3 the orbital position and frequency/polarisation of its transponder before, %4 %5 after (&quot;19.2E 10729/V -&gt; 13.0E 11034/V&quot;).</extracomment>
        <translation>~ %1: ترانسپوندر %2 %3 -&gt; %4 %5</translation>
    </message>
    <message>
        <source>= list %1: %2</source>
        <extracomment>%1 the user (favourites) list&apos;s number, %2 what changed in it.</extracomment>
        <translation>= فهرست علاقه‌مندی %1: %2</translation>
    </message>
    <message>
        <source>+ transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation (&quot;10729/22000/V&quot;).</extracomment>
        <translation>+ ترانسپوندر %1 %2</translation>
    </message>
    <message>
        <source>- transponder %1 %2</source>
        <extracomment>%1 orbital position, %2 frequency/symbol rate/polarisation.</extracomment>
        <translation>- ترانسپوندر %1 %2</translation>
    </message>
    <message>
        <source>~ %1 %2: frequency %3 -&gt; %4</source>
        <extracomment>%1 %2 the transponder as orbital position and frequency/polarisation (&quot;19.2E 11051/V&quot;); %3 the value before, %4 after (the same for the three below).</extracomment>
        <translation>~ %1 %2: فرکانس %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: symbol_rate %3 -&gt; %4</source>
        <translation>~ %1 %2: سیمبل‌ریت %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: fec %3 -&gt; %4</source>
        <translation>~ %1 %2: مقدار FEC %3 -&gt; %4</translation>
    </message>
    <message>
        <source>~ %1 %2: pilot %3 -&gt; %4</source>
        <translation>~ %1 %2: پایلوت %3 -&gt; %4</translation>
    </message>
    <message>
        <source>+ satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>+ ماهواره %1 (%2)</translation>
    </message>
    <message>
        <source>- satellite %1 (%2)</source>
        <extracomment>%1 satellite name, %2 its orbital position.</extracomment>
        <translation>- ماهواره %1 (%2)</translation>
    </message>
    <message>
        <source>~ satellite %1 (%2): %3</source>
        <extracomment>%1 satellite name, %2 its orbital position, %3 what changed in it.</extracomment>
        <translation>~ ماهواره %1 (%2): %3</translation>
    </message>
    <message>
        <source>name &quot;%1&quot; -&gt; &quot;%2&quot;</source>
        <extracomment>What changed in a user list or satellite: its name, %1 before, %2 after.</extracomment>
        <translation>نام «%1» -&gt; «%2»</translation>
    </message>
    <message>
        <source>TV part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s TV channels: %1 entries before, %2 after.</extracomment>
        <translation>ورودی‌های بخش تلویزیون: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>radio part %1 -&gt; %2 entries</source>
        <extracomment>A user list&apos;s radio channels: %1 entries before, %2 after.</extracomment>
        <translation>ورودی‌های بخش رادیو: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>LNB %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s LNB: %1 type and %2 power before, %3 %4 after.</extracomment>
        <translation>تنظیم LNB %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>22kHz %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s 22 kHz tone: %1 before, %2 after.</extracomment>
        <translation>تن 22 KHz %1 -&gt; %2</translation>
    </message>
    <message>
        <source>DiSEqC %1 %2 -&gt; %3 %4</source>
        <extracomment>A satellite&apos;s DiSEqC: %1 port and %2 DiSEqC 1.1 input before, %3 %4 after.</extracomment>
        <translation>درگاه DiSEqC %1 %2 -&gt; %3 %4</translation>
    </message>
    <message>
        <source>motor %1 -&gt; %2</source>
        <extracomment>A satellite&apos;s motor position number: %1 before, %2 after.</extracomment>
        <translation>موقعیت موتور %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a list: &quot;channels added: 3, channels moved: 5&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>No changes.</source>
        <translation>بدون تغییر.</translation>
    </message>
</context>
<context>
    <name>DuplicatesDialog</name>
    <message>
        <source>none</source>
        <extracomment>In the User lists column: the copy is in no user list.</extracomment>
        <translation>هیچ‌کدام</translation>
    </message>
</context>
<context>
    <name>FieldDialog</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel would.</extracomment>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Disk %1</source>
        <extracomment>%1 is the disk&apos;s number, for a partition with &quot;-&quot; and the partition&apos;s number (&quot;1-2&quot;).</extracomment>
        <translation>دیسک %1</translation>
    </message>
    <message>
        <source>%1 Folder, %2 Files, %3</source>
        <extracomment>The line under a pane: %1 folders, %2 files, %3 the files&apos; total size.</extracomment>
        <translation>%1 پوشه، %2 فایل، %3</translation>
    </message>
    <message>
        <source>Free Space : %1</source>
        <extracomment>%1 is the free space of the pane&apos;s disk (&quot;1.5 GB&quot;).</extracomment>
        <translation>فضای آزاد : %1</translation>
    </message>
    <message>
        <source>Free Space : unknown</source>
        <translation>فضای آزاد : نامشخص</translation>
    </message>
</context>
<context>
    <name>FindField</name>
    <message>
        <source>Find channel</source>
        <translation>جستجوی کانال</translation>
    </message>
    <message>
        <source>Clear find field</source>
        <translation>پاک کردن کادر جستجو</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Find as you type: %1 channels shown of %2 in the list.</extracomment>
        <translation>%1 از %2</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>System default</source>
        <translation>پیش‌فرض سیستم</translation>
    </message>
    <message>
        <source>Language of the windows:</source>
        <translation>زبان پنجره‌ها:</translation>
    </message>
</context>
<context>
    <name>MainWindowModel</name>
    <message>
        <source>SAT</source>
        <extracomment>Category: channels by satellite.</extracomment>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>User</source>
        <extracomment>Category: the user lists.</extracomment>
        <translation>علاقه‌مندی</translation>
    </message>
    <message>
        <source>A-Z</source>
        <extracomment>Category: channels by first letter.</extracomment>
        <translation>A-Z</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <extracomment>Category: free-to-air channels and those of each conditional access system.</extracomment>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>SD/HD</source>
        <extracomment>Category: standard and high definition channels.</extracomment>
        <translation>SD/HD</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Category: channels new since the receiver&apos;s last saved state.</extracomment>
        <translation>جدید</translation>
    </message>
    <message>
        <source>All</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>others</source>
        <extracomment>A-Z entry: names that start with no letter.</extracomment>
        <translation>سایر</translation>
    </message>
    <message>
        <source>FTA</source>
        <extracomment>Free-to-air, the FTA/CAS category&apos;s first entry.</extracomment>
        <translation>FTA</translation>
    </message>
    <message>
        <source>SD</source>
        <extracomment>Standard and high definition.</extracomment>
        <translation>SD</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Max. %1 %2!</source>
        <translation>حداکثر %1 %2!</translation>
    </message>
    <message>
        <source>No channel name!</source>
        <translation>نام کانال وارد نشده!</translation>
    </message>
    <message>
        <source>Max. no. of characters</source>
        <translation>حداکثر تعداد نویسه</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>این نام از قبل وجود دارد!</translation>
    </message>
    <message>
        <source>Service ID range</source>
        <translation>محدوده شناسه سرویس</translation>
    </message>
    <message>
        <source>PMT PID range</source>
        <translation>محدوده PMT PID</translation>
    </message>
    <message>
        <source>Video PID range</source>
        <translation>محدوده PID تصویر</translation>
    </message>
    <message>
        <source>Audio PID range</source>
        <translation>محدوده PID صدا</translation>
    </message>
    <message>
        <source>PCR PID range</source>
        <translation>محدوده PCR PID</translation>
    </message>
    <message>
        <source>Max. no. of transponders reached!</source>
        <translation>به حداکثر تعداد ترانسپوندر رسیدید!</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>حد</translation>
    </message>
    <message>
        <source>Add transponder.</source>
        <extracomment>Shown after a transponder was added: a result (&quot;Transponder added.&quot;), not an instruction.</extracomment>
        <translation>ترانسپوندر اضافه شد.</translation>
    </message>
    <message>
        <source>Delete transponder and channels?</source>
        <translation>ترانسپوندر و کانال‌هایش حذف شوند؟</translation>
    </message>
    <message>
        <source>Max. no. of channels in a list reached!</source>
        <translation>فهرست به حداکثر تعداد کانال رسیده است!</translation>
    </message>
    <message>
        <source>Add channel.</source>
        <extracomment>Shown after a channel was added: a result (&quot;Channel added.&quot;), not an instruction.</extracomment>
        <translation>کانال اضافه شد.</translation>
    </message>
    <message>
        <source>Delete channel?</source>
        <translation>کانال حذف شود؟</translation>
    </message>
    <message>
        <source>No satellite name!</source>
        <translation>نام ماهواره وارد نشده!</translation>
    </message>
    <message>
        <source>Position range</source>
        <translation>محدوده موقعیت</translation>
    </message>
    <message>
        <source>No LNB frequency!</source>
        <translation>فرکانس LNB وارد نشده!</translation>
    </message>
    <message>
        <source>LNB range</source>
        <translation>محدوده LNB</translation>
    </message>
    <message>
        <source>Invalid position no.</source>
        <translation>شماره موقعیت نامعتبر است</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>محدوده</translation>
    </message>
    <message>
        <source>Position already exists!</source>
        <translation>این موقعیت از قبل وجود دارد!</translation>
    </message>
    <message>
        <source>Frequency range</source>
        <translation>محدوده فرکانس</translation>
    </message>
    <message>
        <source>Symbol rate range</source>
        <translation>محدوده سیمبل‌ریت</translation>
    </message>
    <message>
        <source>Select FEC!</source>
        <translation>FEC را انتخاب کنید!</translation>
    </message>
    <message>
        <source>Select Polarization!</source>
        <translation>پلاریته را انتخاب کنید!</translation>
    </message>
    <message>
        <source>Select Pilot!</source>
        <translation>پایلوت را انتخاب کنید!</translation>
    </message>
    <message>
        <source>Transponder already exists!</source>
        <translation>این ترانسپوندر از قبل وجود دارد!</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>حداکثر</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>کانال‌های تلویزیونی</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>کانال‌های رادیویی</translation>
    </message>
    <message>
        <source>Delete channels?</source>
        <translation>کانال‌ها حذف شوند؟</translation>
    </message>
    <message>
        <source>Wrong PIN!</source>
        <translation>PIN اشتباه است!</translation>
    </message>
    <message>
        <source>Connection failed!</source>
        <translation>اتصال ناموفق بود!</translation>
    </message>
    <message>
        <source>Server disconnected!</source>
        <translation>اتصال سرور قطع شد!</translation>
    </message>
    <message>
        <source>USB memory connect error!</source>
        <translation>خطا در اتصال حافظه USB!</translation>
    </message>
    <message>
        <source>File write error!</source>
        <translation>خطا در نوشتن فایل!</translation>
    </message>
    <message>
        <source>USB memory info error!</source>
        <translation>خطا در اطلاعات حافظه USB!</translation>
    </message>
    <message>
        <source>Data error!</source>
        <translation>خطای داده!</translation>
    </message>
    <message>
        <source>USB memory free space error!</source>
        <translation>خطا در فضای آزاد حافظه USB!</translation>
    </message>
    <message>
        <source>Version not matching!</source>
        <translation>نسخه مطابقت ندارد!</translation>
    </message>
    <message>
        <source>Channel data do not exist!</source>
        <translation>داده کانال وجود ندارد!</translation>
    </message>
    <message>
        <source>File read error!</source>
        <translation>خطا در خواندن فایل!</translation>
    </message>
    <message>
        <source>Update STB first!</source>
        <translation>ابتدا STB را به‌روزرسانی کنید!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطا!</translation>
    </message>
    <message>
        <source>Install VLC!</source>
        <translation>VLC را نصب کنید!</translation>
    </message>
    <message>
        <source>Exit program?</source>
        <translation>از برنامه خارج می‌شوید؟</translation>
    </message>
    <message>
        <source>Update STB?</source>
        <translation>STB به‌روزرسانی شود؟</translation>
    </message>
    <message>
        <source>Update error!</source>
        <translation>خطای به‌روزرسانی!</translation>
    </message>
    <message>
        <source>Update STB</source>
        <extracomment>Shown after a successful update: a result (&quot;STB updated&quot;), not the menu command.</extracomment>
        <translation>STB به‌روزرسانی شد</translation>
    </message>
    <message>
        <source>File open error!</source>
        <translation>خطا در باز کردن فایل!</translation>
    </message>
    <message>
        <source>Data exported!</source>
        <translation>داده‌ها صادر شد!</translation>
    </message>
    <message>
        <source>Channel number range</source>
        <translation>محدوده شماره کانال</translation>
    </message>
    <message>
        <source>Insert new name.</source>
        <translation>نام جدید را وارد کنید.</translation>
    </message>
    <message>
        <source>No usb memory connected!</source>
        <translation>حافظه USB وصل نیست!</translation>
    </message>
    <message>
        <source>Select file!</source>
        <translation>فایلی انتخاب کنید!</translation>
    </message>
    <message>
        <source>Disk full!</source>
        <translation>دیسک پر است!</translation>
    </message>
    <message>
        <source>Cancel?</source>
        <translation>لغو شود؟</translation>
    </message>
    <message>
        <source>Overwrite file?</source>
        <translation>فایل بازنویسی شود؟</translation>
    </message>
    <message>
        <source>File not exist!</source>
        <translation>فایل وجود ندارد!</translation>
    </message>
    <message>
        <source>File overwrite error!</source>
        <translation>خطا در بازنویسی فایل!</translation>
    </message>
    <message>
        <source>Send error!</source>
        <translation>خطای ارسال!</translation>
    </message>
    <message>
        <source>Recv error!</source>
        <translation>خطای دریافت!</translation>
    </message>
    <message>
        <source>Delete directory and files?</source>
        <translation>پوشه و فایل‌ها حذف شوند؟</translation>
    </message>
    <message>
        <source>Directory delete failed!</source>
        <translation>حذف پوشه ناموفق بود!</translation>
    </message>
    <message>
        <source>File delete failed!</source>
        <translation>حذف فایل ناموفق بود!</translation>
    </message>
    <message>
        <source>Character not supported!</source>
        <translation>نویسه پشتیبانی نمی‌شود!</translation>
    </message>
    <message>
        <source>XML error!</source>
        <translation>خطای XML!</translation>
    </message>
    <message>
        <source>No duplicates found.</source>
        <translation>مورد تکراری پیدا نشد.</translation>
    </message>
    <message>
        <source>Name not supported!</source>
        <translation>نام پشتیبانی نمی‌شود!</translation>
    </message>
    <message>
        <source>Names left out!</source>
        <translation>برخی نام‌ها کنار گذاشته شدند!</translation>
    </message>
    <message>
        <source>Free space unknown!</source>
        <translation>فضای آزاد نامشخص است!</translation>
    </message>
    <message>
        <source>Files not copied!</source>
        <translation>فایل‌ها کپی نشدند!</translation>
    </message>
    <message>
        <source>Player not started!</source>
        <translation>پخش‌کننده اجرا نشد!</translation>
    </message>
    <message>
        <source>History not saved!</source>
        <translation>تاریخچه ذخیره نشد!</translation>
    </message>
    <message>
        <source>Receiver differs!</source>
        <extracomment>After an update the receiver was read back: the data it holds differ from what was sent.</extracomment>
        <translation>داده‌های گیرنده متفاوت است!</translation>
    </message>
    <message>
        <source>%1 needed, %2 free</source>
        <extracomment>%1 is the size of the files to copy, %2 the free space on the other side (&quot;1.5 GB&quot;).</extracomment>
        <translation>نیاز: %1، فضای آزاد: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of files: %1 more were not listed.</extracomment>
        <translation>و %1 مورد دیگر</translation>
    </message>
    <message>
        <source>Characters that cannot be sent: %1</source>
        <extracomment>%1 lists the characters of a file name, control characters as &quot;0x0A&quot;.</extracomment>
        <translation>نویسه‌های غیرقابل ارسال: %1</translation>
    </message>
    <message>
        <source>%1 MB/s · %2 left</source>
        <extracomment>A copy&apos;s speed: %1 megabytes per second, %2 the time still needed (&quot;3:05&quot;, &quot;1:02:03&quot;).</extracomment>
        <translation>%1 MB/s · %2 مانده</translation>
    </message>
    <message>
        <source>The receiver shows a line feed, tab or other control character of this name as &quot;?&quot;, so the file cannot be asked for by its name.</source>
        <translation>گیرنده نویسه خط جدید، تب یا دیگر نویسه‌های کنترلی این نام را به شکل &quot;?&quot; نشان می‌دهد، پس نمی‌توان فایل را با نامش درخواست کرد.</translation>
    </message>
    <message>
        <source>Copy anyway?</source>
        <translation>با این حال کپی شود؟</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A message line &quot;label : value&quot;, with the colon as the language writes it after a label (&quot;%1: %2&quot; where no space goes before a colon).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Max. no. of satellites reached!</source>
        <translation>به حداکثر تعداد ماهواره رسیدید!</translation>
    </message>
    <message>
        <source>Delete this history entry?</source>
        <translation>این مورد تاریخچه حذف شود؟</translation>
    </message>
    <message>
        <source>%1, downloaded from %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1، دریافت‌شده از %2</translation>
    </message>
    <message>
        <source>%1, sent to %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address.</extracomment>
        <translation>%1، ارسال‌شده به %2</translation>
    </message>
    <message>
        <source>%1, unsent changes of %2</source>
        <extracomment>%1 is a date and time, %2 a receiver&apos;s address or &quot;imported&quot;.</extracomment>
        <translation>%1، تغییرات ارسال‌نشدهٔ %2</translation>
    </message>
    <message>
        <source>It is the newest state downloaded from this receiver.</source>
        <translation>این تازه‌ترین وضعیت دریافت‌شده از این گیرنده است.</translation>
    </message>
    <message>
        <source>It is the newest state sent to this receiver.</source>
        <translation>این تازه‌ترین وضعیت ارسال‌شده به این گیرنده است.</translation>
    </message>
    <message>
        <source>Among them is the newest state downloaded from or sent to a receiver.</source>
        <translation>در میان آن‌ها تازه‌ترین وضعیت دریافت‌شده از یک گیرنده یا ارسال‌شده به آن هست.</translation>
    </message>
    <message>
        <source>History entry changed!</source>
        <translation>مورد تاریخچه تغییر کرده است!</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:</source>
        <translation>
            <numerusform>%n فایل کپی نشد:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) of the listing cannot be files and were left out:</source>
        <translation>
            <numerusform>%n نام از فهرست پوشه نمی‌تواند نام فایل باشد و کنار گذاشته شد:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n byte(s) differ</source>
        <extracomment>After a checked update, per file of the receiver&apos;s database: %1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%1: %n بایت متفاوت است</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n history entries?</source>
        <extracomment>Asked before deleting several history entries (2 or more).</extracomment>
        <translation>
            <numerusform>%n مورد تاریخچه حذف شود؟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;نه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>بازکردن</translation>
    </message>
</context>
<context>
    <name>ReceiverHistory</name>
    <message>
        <source>downloaded</source>
        <translation>دریافت‌شده</translation>
    </message>
    <message>
        <source>sent</source>
        <translation>ارسال‌شده</translation>
    </message>
    <message>
        <source>unsent</source>
        <translation>ارسال‌نشده</translation>
    </message>
    <message>
        <source>unsent changes</source>
        <translation>تغییرات ارسال‌نشده</translation>
    </message>
    <message>
        <source>satellites added or removed</source>
        <translation>ماهواره‌هایی افزوده یا حذف شدند</translation>
    </message>
    <message>
        <source>no changes</source>
        <translation>بدون تغییر</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>آسیب‌دیده</translation>
    </message>
    <message>
        <source>not the size of a backup file</source>
        <translation>اندازهٔ فایل پشتیبان را ندارد</translation>
    </message>
    <message>
        <source>not a backup file</source>
        <translation>فایل پشتیبان نیست</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>خواندنی نیست</translation>
    </message>
    <message>
        <source>differs in bytes only</source>
        <translation>فقط در بایت‌ها متفاوت است</translation>
    </message>
</context>
<context>
    <name>ReportWidgets</name>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>SatEditorIcons</name>
    <message>
        <source>TV</source>
        <translation>تلویزیون</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>رادیو</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>کدگذاری‌شده</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>قفل‌شده</translation>
    </message>
</context>
<context>
    <name>Size</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 کیلوبایت</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 مگابایت</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 گیگابایت</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <translation>%1 ترابایت</translation>
    </message>
    <message numerus="yes">
        <source>%n Byte</source>
        <extracomment>A size in bytes, in the plural form the count needs.</extracomment>
        <translation>
            <numerusform>%n بایت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>%1: not supported by this receiver</source>
        <extracomment>%1 is a modulation or a delivery system with its code rate, such as &quot;DVB-S2 8PSK 9/10&quot;.</extracomment>
        <translation>%1: در این گیرنده پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>no frequency</source>
        <translation>بدون فرکانس</translation>
    </message>
    <message>
        <source>no symbol rate</source>
        <translation>بدون سیمبل‌ریت</translation>
    </message>
    <message>
        <source>no polarization</source>
        <translation>بدون پلاریته</translation>
    </message>
    <message>
        <source>a value that is not a number</source>
        <translation>مقداری که عدد نیست</translation>
    </message>
    <message>
        <source>polarization %1: not a known polarization</source>
        <translation>پلاریته %1: پلاریته ناشناخته</translation>
    </message>
    <message>
        <source>system %1: not supported by this receiver</source>
        <translation>سیستم %1: در این گیرنده پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>modulation %1: not a known modulation</source>
        <translation>مدولاسیون %1: مدولاسیون ناشناخته</translation>
    </message>
    <message>
        <source>DVB-S2 with FEC auto: not supported by this receiver</source>
        <translation>DVB-S2 با FEC خودکار: در این گیرنده پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>fec_inner %1: not a known FEC</source>
        <translation>fec_inner %1: FEC ناشناخته</translation>
    </message>
    <message>
        <source>frequency %1 MHz: below 1000</source>
        <translation>فرکانس %1 MHz: کمتر از 1000</translation>
    </message>
    <message>
        <source>frequency %1 MHz: above 65535</source>
        <translation>فرکانس %1 MHz: بیشتر از 65535</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: below 1000</source>
        <translation>سیمبل‌ریت %1 kS/s: کمتر از 1000</translation>
    </message>
    <message>
        <source>symbol rate %1 kS/s: above 65535</source>
        <translation>سیمبل‌ریت %1 kS/s: بیشتر از 65535</translation>
    </message>
    <message>
        <source>not receivable with this LNB</source>
        <translation>با این LNB قابل دریافت نیست</translation>
    </message>
    <message>
        <source>repeats an earlier transponder of the file</source>
        <translation>تکرار ترانسپوندری که پیش‌تر در فایل آمده</translation>
    </message>
    <message>
        <source>no room</source>
        <translation>جای خالی نیست</translation>
    </message>
    <message>
        <source>left out: changes only</source>
        <translation>کنار گذاشته شد: فقط اعمال تغییرات</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Receiver verified</source>
        <translation>گیرنده تأیید شد</translation>
    </message>
    <message>
        <source>Could not verify</source>
        <translation>تأیید ممکن نشد</translation>
    </message>
</context>
<context>
    <name>tt::AddChannelsDialog</name>
    <message>
        <source>Channels of %1 that the list shown lacks:</source>
        <extracomment>%1 names the backup file or the history entry.</extracomment>
        <translation>کانال‌های %1 که فهرست نمایش‌داده‌شده ندارد:</translation>
    </message>
    <message>
        <source>Missing:</source>
        <extracomment>Counts above the list: channels missing, ticked, and how many of the ticked fit.</extracomment>
        <translation>ناموجود:</translation>
    </message>
    <message>
        <source>Ticked:</source>
        <translation>علامت‌خورده:</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>جا می‌شوند:</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;جستجو:</translation>
    </message>
    <message>
        <source>Name, satellite or transponder</source>
        <translation>نام، ماهواره یا ترانسپوندر</translation>
    </message>
    <message>
        <source>Tick &amp;all</source>
        <translation>علامت &amp;همه</translation>
    </message>
    <message>
        <source>Tick &amp;none</source>
        <translation>&amp;برداشتن همه علامت‌ها</translation>
    </message>
    <message>
        <source>Missing channels</source>
        <translation>کانال‌های ناموجود</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>کانال</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>فهرست‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>Cannot be added</source>
        <translation>افزودنی نیست</translation>
    </message>
    <message>
        <source>Also put them in their &amp;user lists</source>
        <translation>در &amp;فهرست‌های علاقه‌مندی‌شان هم قرار گیرند</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>رادیو</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلویزیون</translation>
    </message>
</context>
<context>
    <name>tt::ApplyOrderDialog</name>
    <message>
        <source>matched by service:</source>
        <translation>تطبیق با شناسه سرویس:</translation>
    </message>
    <message>
        <source>matched by name:</source>
        <translation>تطبیق با نام:</translation>
    </message>
    <message>
        <source>not in the reference:</source>
        <translation>در مرجع نیست:</translation>
    </message>
    <message>
        <source>reference channels not found:</source>
        <translation>کانال‌های مرجعِ یافت‌نشده:</translation>
    </message>
    <message>
        <source>The channel list matched against %1:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>فهرست کانال‌ها در تطبیق با %1:</translation>
    </message>
    <message>
        <source>&amp;Not in the reference (they go to the end):</source>
        <translation>&amp;در مرجع نیستند (به انتها می‌روند):</translation>
    </message>
    <message>
        <source>Reference channels not &amp;found:</source>
        <translation>کانال‌های مرجعِ &amp;یافت‌نشده:</translation>
    </message>
    <message>
        <source>Also take the user lists and their names</source>
        <translation>فهرست‌های علاقه‌مندی و نام‌هایشان هم منتقل شوند</translation>
    </message>
</context>
<context>
    <name>tt::BusyWindow</name>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>tt::ChangesDialog</name>
    <message>
        <source>Changes</source>
        <translation>تغییرات</translation>
    </message>
</context>
<context>
    <name>tt::ChangesQuestion</name>
    <message>
        <source>Changes</source>
        <translation>تغییرات</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>پنهان کردن تغییرات</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>نمایش تغییرات</translation>
    </message>
</context>
<context>
    <name>tt::ChannelDialog</name>
    <message>
        <source>Add Channel</source>
        <translation>افزودن کانال</translation>
    </message>
    <message>
        <source>Edit Channel Info</source>
        <translation>ویرایش اطلاعات کانال</translation>
    </message>
    <message>
        <source>Channel name :</source>
        <translation>نام کانال :</translation>
    </message>
    <message>
        <source>Channel type :</source>
        <translation>نوع کانال :</translation>
    </message>
    <message>
        <source>Service ID :</source>
        <translation>شناسه سرویس :</translation>
    </message>
    <message>
        <source>PMT PID :</source>
        <extracomment>PID: the packet identifier of the program map table.</extracomment>
        <translation>PMT PID :</translation>
    </message>
    <message>
        <source>Video PID :</source>
        <translation>PID تصویر :</translation>
    </message>
    <message>
        <source>Audio PID :</source>
        <translation>PID صدا :</translation>
    </message>
    <message>
        <source>PCR PID :</source>
        <extracomment>PID: the packet identifier of the programme clock reference.</extracomment>
        <translation>PCR PID :</translation>
    </message>
    <message>
        <source>Lock :</source>
        <extracomment>A noun: whether the channel is locked behind the PIN.</extracomment>
        <translation>قفل :</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>tt::ChannelNumberDialog</name>
    <message>
        <source>channel number display</source>
        <translation>نمایش شماره کانال‌ها</translation>
    </message>
    <message>
        <source>channel number display : </source>
        <translation>نمایش شماره کانال‌ها : </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>tt::ConnectDialog</name>
    <message>
        <source>Connect</source>
        <comment>title</comment>
        <extracomment>Window title of the dialog that asks for the receiver&apos;s address.</extracomment>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>IP Address :</source>
        <translation>نشانی IP :</translation>
    </message>
    <message>
        <source>Connect</source>
        <comment>button</comment>
        <extracomment>Button: connect to the receiver.</extracomment>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: closes the dialog without acting, as Cancel or Close would.</extracomment>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>tt::DeleteDirectoryWindow</name>
    <message>
        <source>Delete directory...</source>
        <translation>حذف پوشه...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>در حال حذف...</translation>
    </message>
</context>
<context>
    <name>tt::DiskSelectDialog</name>
    <message>
        <source>Disk</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; names.</extracomment>
        <translation>دیسک</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the disks&apos; sizes.</extracomment>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Select Disk</source>
        <translation>انتخاب دیسک</translation>
    </message>
    <message>
        <source>Disks</source>
        <translation>دیسک‌ها</translation>
    </message>
    <message>
        <source>Select</source>
        <extracomment>Button: mounts the selected disk.</extracomment>
        <translation>انتخاب</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Button: closes the window without choosing a disk.</extracomment>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>tt::DuplicatesDialog</name>
    <message>
        <source>Duplicate channels</source>
        <translation>کانال‌های تکراری</translation>
    </message>
    <message>
        <source>Channel (satellite, transponder, service id)</source>
        <translation>کانال (ماهواره، ترانسپوندر، شناسه سرویس)</translation>
    </message>
    <message>
        <source>Number</source>
        <comment>column</comment>
        <extracomment>The channel&apos;s number in the list.</extracomment>
        <translation>شماره</translation>
    </message>
    <message>
        <source>User lists</source>
        <translation>فهرست‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>حذف تکراری‌ها</translation>
    </message>
    <message>
        <source>%1; %2, the copy ticked in each group kept:</source>
        <extracomment>The heading of the duplicates: %1 how many channels have copies (&quot;3 channels with duplicates&quot;), %2 how many copies would go (&quot;4 copies would be deleted&quot;).</extracomment>
        <translation>%1؛ %2 و نسخه علامت‌خورده در هر گروه می‌ماند:</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) with duplicates</source>
        <translation>
            <numerusform>%n کانال دارای نسخه تکراری</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n copy(ies) would be deleted</source>
        <translation>
            <numerusform>%n نسخه حذف می‌شود</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::FileBrowserWindow</name>
    <message>
        <source>folder</source>
        <extracomment>What a screen reader says of the folder image in a row of the file browser.</extracomment>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>File</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; names.</extracomment>
        <translation>فایل</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; sizes.</extracomment>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is a disk&apos;s label (&quot;Disk 1-2&quot;), %2 its size (&quot;64 MB&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>مرورگر فایل</translation>
    </message>
    <message>
        <source>PC</source>
        <extracomment>The button that chooses the folder on the PC shown in the left pane.</extracomment>
        <translation>PC</translation>
    </message>
    <message>
        <source>Choose the PC folder</source>
        <translation>پوشه PC را انتخاب کنید</translation>
    </message>
    <message>
        <source>Choose PC folder</source>
        <translation>انتخاب پوشه PC</translation>
    </message>
    <message>
        <source>PC folder</source>
        <translation>پوشه PC</translation>
    </message>
    <message>
        <source>STB folder</source>
        <extracomment>STB: the satellite receiver.</extracomment>
        <translation>پوشه STB</translation>
    </message>
    <message>
        <source>Receiver disk</source>
        <translation>دیسک گیرنده</translation>
    </message>
    <message>
        <source>&lt;&lt;</source>
        <extracomment>Arrow button: copies from the STB&apos;s pane to the PC&apos;s pane (left of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>&gt;&gt;</source>
        <extracomment>Arrow button: copies from the PC&apos;s pane to the STB&apos;s pane (right of it in English). Keep the arrows as they are: right to left shows them mirrored, pointing at the mirrored pane.</extracomment>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>Copy the selected rows from the STB to the PC</source>
        <translation>کپی ردیف‌های انتخاب‌شده از STB به PC</translation>
    </message>
    <message>
        <source>Copy the selected rows from the PC to the STB</source>
        <translation>کپی ردیف‌های انتخاب‌شده از PC به STB</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>کپی به PC</translation>
    </message>
    <message>
        <source>Copy to STB</source>
        <translation>کپی به STB</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>List both folders again (F5)</source>
        <translation>نمایش دوباره هر دو پوشه (F5)</translation>
    </message>
    <message>
        <source>Playing %1…</source>
        <extracomment>%1 is the name of the file being played.</extracomment>
        <translation>در حال پخش %1…</translation>
    </message>
    <message>
        <source>Playing… (the receiver is busy)</source>
        <translation>در حال پخش… (گیرنده مشغول است)</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>انتخاب پوشه</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>نام جدید:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>نام پوشه:</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>name of a new folder</comment>
        <extracomment>The name a new folder is offered with.</extracomment>
        <translation>پوشه جدید</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <comment>pane summary</comment>
        <extracomment>The line under a pane: %1 the folders, %2 the files, %3 their total size.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message numerus="yes">
        <source>%n Folder</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n پوشه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Files</source>
        <comment>pane summary</comment>
        <translation>
            <numerusform>%n فایل</numerusform>
        </translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>What a screen reader says of a file&apos;s row in its first column.</extracomment>
        <translation>فایل</translation>
    </message>
    <message>
        <source>Kind</source>
        <comment>column</comment>
        <extracomment>Column title of the images that tell folders from files (narrow: keep it short).</extracomment>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>column</comment>
        <extracomment>Column title of the files&apos; dates of last change.</extracomment>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Copy to &amp;STB</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>کپی به &amp;STB</translation>
    </message>
    <message>
        <source>Copy to &amp;PC</source>
        <extracomment>Popup entry; the letter after &amp; is underlined and chooses it.</extracomment>
        <translation>کپی به &amp;PC</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>Popup entry: deletes the selected rows; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>Popup entry: renames the selected row; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;تغییر نام</translation>
    </message>
    <message>
        <source>P&amp;lay</source>
        <extracomment>Popup entry: plays the selected recording with the player; the letter after &amp; chooses it.</extracomment>
        <translation>&amp;پخش</translation>
    </message>
    <message>
        <source>&amp;New folder</source>
        <comment>popup entry</comment>
        <extracomment>Popup entry: makes a folder; the letter after &amp; chooses it.</extracomment>
        <translation>پوشه &amp;جدید</translation>
    </message>
    <message>
        <source>PC files, %1</source>
        <extracomment>A screen reader&apos;s name of the left pane: %1 is the PC folder it shows.</extracomment>
        <translation>فایل‌های PC، %1</translation>
    </message>
    <message>
        <source>STB files, %1</source>
        <extracomment>A screen reader&apos;s name of the right pane: %1 is the STB folder it shows (&quot;/Movies&quot;).</extracomment>
        <translation>فایل‌های STB، %1</translation>
    </message>
    <message>
        <source>Copying to PC</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>در حال کپی به PC</translation>
    </message>
    <message>
        <source>Copying to STB</source>
        <extracomment>The progress window&apos;s name, for a screen reader.</extracomment>
        <translation>در حال کپی به STB</translation>
    </message>
    <message>
        <source>Deleting</source>
        <extracomment>The busy window&apos;s name while rows are deleted on the STB, for a screen reader.</extracomment>
        <translation>در حال حذف</translation>
    </message>
    <message>
        <source>Delete file %1?</source>
        <extracomment>The delete question for one file; %1 is its name in quotes.</extracomment>
        <translation>فایل %1 حذف شود؟</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many files (&quot;3 files&quot;).</extracomment>
        <translation>
            <numerusform>%n فایل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <comment>delete question</comment>
        <extracomment>Part of a delete question: how many folders (&quot;1 folder&quot;).</extracomment>
        <translation>
            <numerusform>%n پوشه</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <extracomment>The delete question for files only; %1 is how many (&quot;3 files&quot;).</extracomment>
        <translation>%1 حذف شود؟</translation>
    </message>
    <message>
        <source>Delete %1 and %2?</source>
        <extracomment>The delete question for files and folders: %1 how many files, %2 how many folders.</extracomment>
        <translation>%1 و %2 حذف شوند؟</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a row&apos;s new name.</extracomment>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>New folder</source>
        <comment>dialog title</comment>
        <extracomment>Title of the question for a new folder&apos;s name.</extracomment>
        <translation>پوشه جدید</translation>
    </message>
</context>
<context>
    <name>tt::HistoryDialog</name>
    <message>
        <source>States of the receivers, newest first:</source>
        <translation>وضعیت‌های گیرنده‌ها، جدیدترین در ابتدا:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>تاریخچه</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>تاریخ و زمان</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>گیرنده</translation>
    </message>
    <message>
        <source>What</source>
        <extracomment>What a saved state is: downloaded, sent or unsent changes.</extracomment>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>کانال‌ها</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>ترانسپوندرها</translation>
    </message>
    <message>
        <source>Changes from the entry before</source>
        <translation>تغییرات نسبت به مورد قبلی</translation>
    </message>
    <message>
        <source>Compare with current</source>
        <translation>مقایسه با وضعیت فعلی</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>بازگردانی</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>صدور…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Add channels from this entry…</source>
        <translation>افزودن کانال‌ها از این مورد…</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 &quot;differs in bytes only&quot;, %2 the files that differ (&quot;chdata.dat&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n byte(s))</source>
        <extracomment>A damaged history entry: %1 why, then its size in bytes.</extracomment>
        <translation>
            <numerusform>%1 (%n بایت)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tt::Ipv4Edit</name>
    <message>
        <source>Address part %1 of 4</source>
        <extracomment>%1 is the part&apos;s place in the address (1 to 4).</extracomment>
        <translation>بخش %1 از 4 نشانی</translation>
    </message>
</context>
<context>
    <name>tt::MainWindow</name>
    <message>
        <source>TV Channels</source>
        <translation>کانال‌های تلویزیونی</translation>
    </message>
    <message>
        <source>Radio Channels</source>
        <translation>کانال‌های رادیویی</translation>
    </message>
    <message>
        <source>&amp;connect to STB</source>
        <translation>ا&amp;تصال به STB</translation>
    </message>
    <message>
        <source>&amp;update STB</source>
        <translation>&amp;به‌روزرسانی STB</translation>
    </message>
    <message>
        <source>&amp;export data</source>
        <translation>&amp;صدور داده‌ها</translation>
    </message>
    <message>
        <source>&amp;import data</source>
        <translation>&amp;ورود داده‌ها</translation>
    </message>
    <message>
        <source>&amp;apply order from backup…</source>
        <translation>اعمال ترتیب از &amp;پشتیبان…</translation>
    </message>
    <message>
        <source>c&amp;ompare with backup…</source>
        <translation>&amp;مقایسه با پشتیبان…</translation>
    </message>
    <message>
        <source>Histor&amp;y…</source>
        <translation>تا&amp;ریخچه…</translation>
    </message>
    <message>
        <source>update &amp;transponders from satellites.xml…</source>
        <translation>به‌روزرسانی ترانسپوندر&amp;ها از satellites.xml…</translation>
    </message>
    <message>
        <source>export &amp;satellites.xml…</source>
        <translation>ص&amp;دور satellites.xml…</translation>
    </message>
    <message>
        <source>&amp;print channel list…</source>
        <translation>&amp;چاپ فهرست کانال‌ها…</translation>
    </message>
    <message>
        <source>export c&amp;hannel list…</source>
        <translation>صدور فهرست &amp;کانال‌ها…</translation>
    </message>
    <message>
        <source>e&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>edit user &amp;lists</source>
        <translation>ویرایش فهرست‌های &amp;علاقه‌مندی</translation>
    </message>
    <message>
        <source>edit &amp;sat lists</source>
        <translation>ویرایش فهرست‌های &amp;ماهواره</translation>
    </message>
    <message>
        <source>&amp;Find duplicates…</source>
        <translation>یافتن &amp;تکراری‌ها…</translation>
    </message>
    <message>
        <source>file &amp;browser</source>
        <translation>مرورگر &amp;فایل</translation>
    </message>
    <message>
        <source>channel &amp;number display</source>
        <translation>نمایش &amp;شماره کانال‌ها</translation>
    </message>
    <message>
        <source>&amp;Character set…</source>
        <translation>مجموعه نوی&amp;سه‌ها…</translation>
    </message>
    <message>
        <source>Lan&amp;guage…</source>
        <translation>&amp;زبان…</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>و&amp;اگرد</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>و&amp;اگرد جابه‌جایی</translation>
    </message>
    <message>
        <source>&amp;Undo delete</source>
        <translation>و&amp;اگرد حذف</translation>
    </message>
    <message>
        <source>&amp;Undo edit</source>
        <translation>و&amp;اگرد ویرایش</translation>
    </message>
    <message>
        <source>&amp;Undo import</source>
        <translation>و&amp;اگرد ورود</translation>
    </message>
    <message>
        <source>&amp;Undo download</source>
        <translation>و&amp;اگرد دریافت</translation>
    </message>
    <message>
        <source>&amp;Undo apply order</source>
        <translation>و&amp;اگرد اعمال ترتیب</translation>
    </message>
    <message>
        <source>&amp;Undo update transponders</source>
        <translation>و&amp;اگرد به‌روزرسانی ترانسپوندرها</translation>
    </message>
    <message>
        <source>&amp;Undo delete duplicates</source>
        <translation>و&amp;اگرد حذف تکراری‌ها</translation>
    </message>
    <message>
        <source>&amp;Undo restore</source>
        <translation>و&amp;اگرد بازگردانی</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>از&amp;نو</translation>
    </message>
    <message>
        <source>&amp;Redo move</source>
        <translation>از&amp;نو جابه‌جایی</translation>
    </message>
    <message>
        <source>&amp;Redo delete</source>
        <translation>از&amp;نو حذف</translation>
    </message>
    <message>
        <source>&amp;Redo edit</source>
        <translation>از&amp;نو ویرایش</translation>
    </message>
    <message>
        <source>&amp;Redo import</source>
        <translation>از&amp;نو ورود</translation>
    </message>
    <message>
        <source>&amp;Redo download</source>
        <translation>از&amp;نو دریافت</translation>
    </message>
    <message>
        <source>&amp;Redo apply order</source>
        <translation>از&amp;نو اعمال ترتیب</translation>
    </message>
    <message>
        <source>&amp;Redo update transponders</source>
        <translation>از&amp;نو به‌روزرسانی ترانسپوندرها</translation>
    </message>
    <message>
        <source>&amp;Redo delete duplicates</source>
        <translation>از&amp;نو حذف تکراری‌ها</translation>
    </message>
    <message>
        <source>&amp;Redo restore</source>
        <translation>از&amp;نو بازگردانی</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>دسته‌ها</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>فهرست‌ها</translation>
    </message>
    <message>
        <source>How the channels are grouped: SAT, User, A-Z, FTA/CAS and, for TV, SD/HD. The chosen group fills Lists.</source>
        <translation>نحوه گروه‌بندی کانال‌ها: ماهواره، علاقه‌مندی، A-Z، FTA/CAS و برای تلویزیون SD/HD. گروه انتخاب‌شده «فهرست‌ها» را پر می‌کند.</translation>
    </message>
    <message>
        <source>The entries of the chosen group, such as its satellites or user lists. The chosen entry fills Channels.</source>
        <translation>موارد گروه انتخاب‌شده، مانند ماهواره‌ها یا فهرست‌های علاقه‌مندی آن. مورد انتخاب‌شده «کانال‌ها» را پر می‌کند.</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>کانال‌ها</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;فایل</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>Character set of names without a selector:</source>
        <translation>مجموعه نویسه نام‌های بدون انتخابگر:</translation>
    </message>
    <message>
        <source>User %1</source>
        <extracomment>An unnamed user list; %1 is its number (1 to 10).</extracomment>
        <translation>علاقه‌مندی %1</translation>
    </message>
    <message>
        <source>print channel list</source>
        <translation>چاپ فهرست کانال‌ها</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <extracomment>The printed channel list&apos;s title: %1 is the category (SAT, User, ...), %2 the entry.</extracomment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Changes from %1 to the list shown:</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>تغییرات از %1 تا فهرست نمایش‌داده‌شده:</translation>
    </message>
    <message>
        <source>Changes from %1 %2 (%3) to the list shown:</source>
        <extracomment>%1 is the receiver&apos;s address, %2 the date and time of the saved state, %3 what it was (downloaded, sent, unsent changes).</extracomment>
        <translation>تغییرات از %1 %2 (%3) تا فهرست نمایش‌داده‌شده:</translation>
    </message>
    <message>
        <source>History</source>
        <translation>تاریخچه</translation>
    </message>
    <message>
        <source>A&amp;dd channels from backup…</source>
        <translation>اف&amp;زودن کانال‌ها از پشتیبان…</translation>
    </message>
    <message>
        <source>&amp;Undo add channels</source>
        <translation>و&amp;اگرد افزودن کانال‌ها</translation>
    </message>
    <message>
        <source>&amp;Redo add channels</source>
        <translation>از&amp;نو افزودن کانال‌ها</translation>
    </message>
</context>
<context>
    <name>tt::OverwriteDialog</name>
    <message>
        <source>Overwrite</source>
        <extracomment>Window title of the question whether an existing file is replaced by the copy.</extracomment>
        <translation>بازنویسی</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>بازنویسی شود؟</translation>
    </message>
    <message>
        <source>All overwrite</source>
        <extracomment>Choice: every further existing file is overwritten without asking.</extracomment>
        <translation>بازنویسی همه</translation>
    </message>
    <message>
        <source>All skip</source>
        <extracomment>Choice: every further existing file is skipped without asking.</extracomment>
        <translation>رد کردن همه</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
</context>
<context>
    <name>tt::PinDialog</name>
    <message>
        <source>Enter PIN</source>
        <translation>PIN را وارد کنید</translation>
    </message>
    <message>
        <source>PIN</source>
        <extracomment>The receiver&apos;s personal identification number.</extracomment>
        <translation>PIN</translation>
    </message>
</context>
<context>
    <name>tt::ProgressWindow</name>
    <message>
        <source>File :</source>
        <extracomment>The bar of the file being copied.</extracomment>
        <translation>فایل :</translation>
    </message>
    <message>
        <source>Total :</source>
        <extracomment>The bar of the whole copy run.</extracomment>
        <translation>کل :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>tt::RenameDialog</name>
    <message>
        <source>Rename</source>
        <extracomment>The title of the dialog that renames a user list.</extracomment>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>نام فهرست</translation>
    </message>
</context>
<context>
    <name>tt::SatListEditor</name>
    <message>
        <source>edit sat lists</source>
        <translation>ویرایش فهرست‌های ماهواره</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>ویرایش ترانسپوندر</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>افزودن ترانسپوندر</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف ترانسپوندر</translation>
    </message>
    <message>
        <source>Update transponders…</source>
        <extracomment>Merges a satellites.xml file into the satellite&apos;s transponders.</extracomment>
        <translation>به‌روزرسانی ترانسپوندرها…</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>ویرایش کانال</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>افزودن کانال</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف کانال</translation>
    </message>
    <message>
        <source>Satellite :</source>
        <extracomment>Above the list of satellites; the count follows.</extracomment>
        <translation>ماهواره‌ها :</translation>
    </message>
    <message>
        <source>Transponder :</source>
        <extracomment>Above the list of transponders; the count follows.</extracomment>
        <translation>ترانسپوندرها :</translation>
    </message>
    <message>
        <source>Channel :</source>
        <extracomment>Above the list of channels; the count follows.</extracomment>
        <translation>کانال‌ها :</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>کانال</translation>
    </message>
    <message>
        <source>TV or radio</source>
        <translation>تلویزیون یا رادیو</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>کدگذاری‌شده</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>قفل‌شده</translation>
    </message>
    <message>
        <source>Transponder List</source>
        <extracomment>The title of the dialog that chooses a satellites.xml file.</extracomment>
        <translation>فهرست ترانسپوندرها</translation>
    </message>
</context>
<context>
    <name>tt::SatelliteDialog</name>
    <message>
        <source>Edit Satellite Info</source>
        <translation>ویرایش اطلاعات ماهواره</translation>
    </message>
    <message>
        <source>Satellite Name :</source>
        <translation>نام ماهواره :</translation>
    </message>
    <message>
        <source>Position :</source>
        <extracomment>The satellite&apos;s orbital position, in degrees East or West.</extracomment>
        <translation>موقعیت :</translation>
    </message>
    <message>
        <source>LNB :</source>
        <translation>LNB :</translation>
    </message>
    <message>
        <source>22 KHz :</source>
        <extracomment>The 22 kHz tone the receiver sends to the LNB.</extracomment>
        <translation>22 KHz :</translation>
    </message>
    <message>
        <source>DiSEqC :</source>
        <translation>DiSEqC :</translation>
    </message>
    <message>
        <source>DiSEqC 1.1 :</source>
        <translation>DiSEqC 1.1 :</translation>
    </message>
    <message>
        <source>LNB power :</source>
        <translation>برق LNB :</translation>
    </message>
    <message>
        <source>Satelite position :</source>
        <extracomment>The position number stored in a DiSEqC motor (1 to 47).</extracomment>
        <translation>موقعیت موتور :</translation>
    </message>
    <message>
        <source>E</source>
        <extracomment>Short for East, after the orbital position.</extracomment>
        <translation>شرق</translation>
    </message>
    <message>
        <source>W</source>
        <extracomment>Short for West, after the orbital position.</extracomment>
        <translation>غرب</translation>
    </message>
    <message>
        <source>Hemisphere</source>
        <translation>نیم‌کره</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>tt::TransponderDialog</name>
    <message>
        <source>Add Transponder</source>
        <translation>افزودن ترانسپوندر</translation>
    </message>
    <message>
        <source>Edit Transponder Info</source>
        <translation>ویرایش اطلاعات ترانسپوندر</translation>
    </message>
    <message>
        <source>Frequency :</source>
        <extracomment>In MHz.</extracomment>
        <translation>فرکانس :</translation>
    </message>
    <message>
        <source>Symbol Rate :</source>
        <extracomment>In kS/s.</extracomment>
        <translation>سیمبل‌ریت :</translation>
    </message>
    <message>
        <source>FEC :</source>
        <extracomment>Forward error correction: the delivery system and the code rate.</extracomment>
        <translation>FEC :</translation>
    </message>
    <message>
        <source>Polar :</source>
        <extracomment>Short for polarisation.</extracomment>
        <translation>پلاریته :</translation>
    </message>
    <message>
        <source>Pilot :</source>
        <extracomment>The DVB-S2 pilot symbols.</extracomment>
        <translation>پایلوت :</translation>
    </message>
    <message>
        <source>Delivery system</source>
        <translation>سیستم ارسال</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>A button: adds what the dialog holds and closes it.</extracomment>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>save</source>
        <extracomment>A button: stores the values and closes the dialog.</extracomment>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>A button: closes the dialog without storing.</extracomment>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>tt::TransponderImportDialog</name>
    <message>
        <source>satellites matched:</source>
        <translation>ماهواره‌های منطبق:</translation>
    </message>
    <message>
        <source>satellites not in the database:</source>
        <translation>ماهواره‌های ناموجود در پایگاه داده:</translation>
    </message>
    <message>
        <source>transponders added:</source>
        <translation>ترانسپوندرهای افزوده‌شده:</translation>
    </message>
    <message>
        <source>transponders changed:</source>
        <translation>ترانسپوندرهای تغییریافته:</translation>
    </message>
    <message>
        <source>transponders unchanged:</source>
        <translation>ترانسپوندرهای بدون تغییر:</translation>
    </message>
    <message>
        <source>transponders not in the file:</source>
        <translation>ترانسپوندرهای ناموجود در فایل:</translation>
    </message>
    <message>
        <source>transponders skipped:</source>
        <translation>ترانسپوندرهای نادیده‌گرفته‌شده:</translation>
    </message>
    <message>
        <source>(no satellite)</source>
        <translation>(بدون ماهواره)</translation>
    </message>
    <message>
        <source>Transponders of %1 from %2:</source>
        <extracomment>%1 is the satellite with its position, %2 the file&apos;s name.</extracomment>
        <translation>ترانسپوندرهای %1 از %2:</translation>
    </message>
    <message>
        <source>Transponders from %1:</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>ترانسپوندرها از %1:</translation>
    </message>
    <message>
        <source>The new transponders do not fit. &quot;Apply changes only&quot; takes the changed ones; the new ones count as skipped (no room).</source>
        <translation>ترانسپوندرهای جدید جا نمی‌شوند. «فقط اعمال تغییرات» تغییریافته‌ها را می‌گیرد؛ جدیدها نادیده‌گرفته‌شده حساب می‌شوند (جای خالی نیست).</translation>
    </message>
    <message>
        <source>The file has no satellite at %1.</source>
        <extracomment>%1 is an orbital position such as 19.2E.</extracomment>
        <translation>فایل در %1 ماهواره‌ای ندارد.</translation>
    </message>
    <message>
        <source>Transponder changes</source>
        <translation>تغییرات ترانسپوندرها</translation>
    </message>
    <message>
        <source>Satellite / change</source>
        <translation>ماهواره / تغییر</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message numerus="yes">
        <source>%n added</source>
        <translation>
            <numerusform>%n افزوده</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed</source>
        <translation>
            <numerusform>%n تغییریافته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not in the file</source>
        <translation>
            <numerusform>%n ناموجود در فایل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n نادیده‌گرفته‌شده</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>satellite heading</comment>
        <extracomment>A satellite&apos;s heading: %1 is the satellite, %2 its counts.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the counts of a satellite&apos;s heading.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>added</source>
        <comment>a transponder</comment>
        <translation>افزوده شد</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>a transponder</comment>
        <translation>تغییر کرد</translation>
    </message>
    <message>
        <source>skipped</source>
        <comment>a transponder</comment>
        <translation>نادیده گرفته شد</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>skipped transponder</comment>
        <extracomment>%1 is the file&apos;s transponder, %2 why it was skipped.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>not in the file</source>
        <comment>a transponder</comment>
        <translation>در فایل نیست</translation>
    </message>
    <message>
        <source>Apply changes only</source>
        <extracomment>A button: changes the transponders as the review shows.</extracomment>
        <translation>فقط اعمال تغییرات</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
</context>
<context>
    <name>tt::UserListsEditorWindow</name>
    <message>
        <source>edit user lists</source>
        <translation>ویرایش فهرست‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>Rename</source>
        <extracomment>A button: renames the user list shown.</extracomment>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button: saves the user lists and closes the window.</extracomment>
        <translation>بستن</translation>
    </message>
    <message>
        <source>User list</source>
        <translation>فهرست علاقه‌مندی</translation>
    </message>
    <message>
        <source>Channels from</source>
        <translation>کانال‌ها از</translation>
    </message>
    <message>
        <source>User list channels</source>
        <translation>کانال‌های فهرست علاقه‌مندی</translation>
    </message>
    <message>
        <source>Channels to add</source>
        <translation>کانال‌های قابل افزودن</translation>
    </message>
    <message>
        <source>Add to list</source>
        <translation>افزودن به فهرست</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>حذف از فهرست</translation>
    </message>
    <message>
        <source>Add the selected channels to the list (or drag them onto it)</source>
        <translation>افزودن کانال‌های انتخاب‌شده به فهرست (یا آن‌ها را روی فهرست بکشید)</translation>
    </message>
    <message>
        <source>Remove the selected entries from the list</source>
        <translation>حذف موارد انتخاب‌شده از فهرست</translation>
    </message>
</context>
</TS>
